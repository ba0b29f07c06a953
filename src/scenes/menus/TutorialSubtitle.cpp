#include "scenes/menus/TutorialSubtitle.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameflow/InGameUI.h"
#include "game/gameflow/UITutorialSubtitle.h"
#include "scenes/config/Menus.h"
#include "scenes/style/Style.h"

namespace scenes::menus {

// The interface puts the subtitle at its parent's centre: the tree fills the screen and places the
// band and the text at the bottom inside it.
engine::Prefab TutorialSubtitleTemplate() {
    return engine::Prefab("TutorialSubtitle", [](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        engine::SceneObject* root = w.CreateObject("TutorialSubtitle", parent);
        engine::RectOf(*root).Stretch();
        style::SubtitleLine line = style::SubtitleStrip(*root, "Band", 60, {1100, 110});
        auto& subtitle = line.text.gameObject().AddComponent<game::UITutorialSubtitle>();
        subtitle.m_waitDurations = config::kTutorialSubtitlePauses;
        subtitle.m_fadeDuration = config::kTutorialSubtitleFadeSeconds;
        subtitle.m_displayDuration = config::kTutorialSubtitleDisplaySeconds;
        return root;
    });
}

void WireTutorialSubtitle(game::InGameUI& inGame) {
    inGame.m_tutorialSubtitleTemplate = TutorialSubtitleTemplate();
    inGame.m_onStartSubtitle.AddListener([](engine::SceneObject& o) {
        if (auto* s = o.GetComponentInChildren<game::UITutorialSubtitle>()) s->Play();
    });
}

} // namespace scenes::menus
