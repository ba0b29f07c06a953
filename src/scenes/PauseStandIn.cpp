/*
 * Ends a pause from an overlay that polls for input. The prefab builds a dimming image stretched
 * over its parent, with the pause mark as its child and ResumeOnPress on the root; on a new press
 * that component re-enables the game state manager, lifts the pause and destroys the whole
 * overlay.
 */
#include "scenes/PauseStandIn.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Utility.h"
#include "game/gameflow/GameStateManager.h"
#include "scenes/SceneConfig.h"

namespace scenes {
namespace {

class ResumeOnPress : public engine::Component {
protected:
    void Update() override {
        using engine::Input;
        // The press that opened the menu may still be down: wait for a new one.
        bool pressed = Input::GetKeyDown(engine::Key::Escape) ||
                       (Input::TouchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Began);
        // The count rises first on every Update, so the first frame returns whatever the input
        // says, and the second is the earliest that can resume.
        if (++m_frames < 2 || !pressed) return;
        // With no manager in the world only this step is skipped; the pause is still lifted.
        if (auto* gsm = gameObject().GetWorld().FindObjectOfType<game::GameStateManager>(true)) gsm->SetEnabled(true);
        game::Utility::SetupObjectOnPauseChange(false);
        gameObject().GetWorld().Destroy(&gameObject());
    }

private:
    int m_frames = 0;
};

} // namespace

engine::Prefab PauseMenuStandIn() {
    return engine::Prefab("PauseMenu", [](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        engine::SceneObject* root = w.CreateObject("PauseMenu", parent);
        engine::RectOf(*root).Stretch();
        root->AddComponent<engine::Image>().color = config::kPauseDim;
        root->AddComponent<ResumeOnPress>();
        engine::SceneObject* mark = w.CreateObject("Mark", &root->transform());
        engine::RectOf(*mark).Stretch();
        auto& t = mark->AddComponent<engine::Text>();
        t.SetText("\u275A\u275A");
        t.fontSize = 96;
        t.color = config::kMenuSand;
        t.alignment = engine::TextAnchor::MiddleCenter;
        return root;
    });
}

} // namespace scenes
