#include "scenes/menus/TutorialSubtitle.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gameflow/InGameUI.h"
#include "game/gameflow/UITutorialSubtitle.h"
#include "scenes/config/Menus.h"

namespace scenes::menus {
namespace {

// A dark band under the subtitle, as visible as the subtitle, so white type reads on bright stone.
class BandFollowsText : public engine::Component {
public:
    engine::Ref<engine::Text> m_text;

protected:
    void LateUpdate() override {
        auto* band = gameObject().GetComponent<engine::Image>();
        if (band && m_text) band->color.a = m_text->color.a * config::kSubtitleBandAlpha;
    }
};

} // namespace

// The interface puts the subtitle at its parent's centre: the tree fills the screen and places the
// band and the text at the bottom inside it.
engine::Prefab TutorialSubtitleTemplate() {
    return engine::Prefab("TutorialSubtitle", [](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        engine::SceneObject* root = w.CreateObject("TutorialSubtitle", parent);
        engine::RectOf(*root).Stretch();
        engine::SceneObject* band = w.CreateObject("Band", &root->transform());
        engine::RectOf(*band).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {1160, 110});
        auto& image = band->AddComponent<engine::Image>();
        image.color = {0, 0, 0, 0};
        image.raycastTarget = false;
        engine::SceneObject* line = w.CreateObject("Subtitle", &root->transform());
        engine::RectOf(*line).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {1100, 110});
        auto& text = line->AddComponent<engine::Text>();
        text.fontSize = 36;
        text.alignment = engine::TextAnchor::MiddleCenter;
        auto& outline = line->AddComponent<engine::Outline>();
        outline.effectDistance = {2, -2};
        outline.effectColor = {0, 0, 0, 0.85f};
        auto& subtitle = line->AddComponent<game::UITutorialSubtitle>();
        subtitle.m_waitDurations = config::kTutorialSubtitlePauses;
        subtitle.m_fadeDuration = config::kTutorialSubtitleFadeSeconds;
        subtitle.m_displayDuration = config::kTutorialSubtitleDisplaySeconds;
        band->AddComponent<BandFollowsText>().m_text = &text;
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
