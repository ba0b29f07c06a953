/*
 * Builds the pause menu's tree and wires its two buttons, all inside a prefab lambda that takes
 * the world current at that moment. Resuming goes through PauseMenuUI, and the root is destroyed
 * once that reports the close has ended. Leaving goes through ChangeSceneButton, which is given
 * the fader and a target scene. The listeners hold Refs and test them, so a press after its object
 * is gone does nothing.
 */
#include "scenes/menus/PauseMenu.h"

#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/PauseMenuUI.h"
#include "game/gameflow/SceneFlow.h"
#include "game/menus/ChangeSceneButton.h"
#include "game/persistence/UIMessageText.h"
#include "scenes/config/Menus.h"
#include "scenes/style/Style.h"
#include "scenes/walk/GiveUpButton.h"

namespace scenes::menus {

using namespace style;

// PauseMenu: 0 Panel (the mark and Buttons: ResumeButton, LeaveButton), 1 Fader, which the leave
// button fades out with.
engine::Prefab PauseMenuTemplate() {
    return engine::Prefab("PauseMenu", [](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        engine::SceneObject* root = w.CreateObject("PauseMenu", parent);
        engine::RectOf(*root).Stretch();
        root->AddComponent<engine::Image>().color = art::palette::PauseDim;
        auto& pause = root->AddComponent<game::PauseMenuUI>();
        pause.m_closeDuration = config::kWindowCloseSeconds;
        auto& navigator = root->AddComponent<engine::FocusNavigator>();
        navigator.frameColor = art::palette::FocusFrame;

        engine::SceneObject* panel = &NightPanel(*root, "Panel", {0, 0}, {560, 400}).gameObject();
        Label(*panel, "Mark", "\u275A\u275A", {0, 110}, {300, 110}, 80, art::palette::Sand);
        engine::SceneObject* buttons = Box(*panel, "Buttons", {0, -70}, {480, 200});
        engine::Button& resume = Clicks(SandButton(*buttons, "ResumeButton", {0, 45}, {400, 76}));
        ButtonLabel(resume, "\u25B6", 40);
        engine::Button& leave = SandButton(*buttons, "LeaveButton", {0, -50}, {400, 76});
        engine::Text& leaveText = ButtonLabel(leave, "", 30);
        leaveText.gameObject().AddComponent<game::UIMessageText>().m_messageType =
            game::MessageDataTable::MessageType::ToMenu;
        auto& toMenu = leave.gameObject().AddComponent<game::ChangeSceneButton>();
        // Just a starting value: the leave listener below overwrites it at each press.
        toMenu.m_sceneToLoad = game::SceneTypes::MainMenu;
        toMenu.m_fadeDuration = game::GameDefine::FADE_DURATION;
        toMenu.m_fader = &ScreenFader(*root, false);

        engine::Ref<game::PauseMenuUI> p = &pause;
        resume.onClick.AddListener([p] {
            if (p) p->Close();
        });
        engine::Ref<engine::SceneObject> self = root;
        // Destroying waits for the end of the close, so the tree is still there while
        // m_closeDuration runs.
        pause.m_onCloseEnd.AddListener([self] {
            if (self) engine::World::Current().Destroy(self.Get());
        });
        engine::Ref<game::ChangeSceneButton> l = &toMenu;
        // The target is asked for at the press, not when the menu is built, and has to be set
        // before OnClick starts the change.
        leave.onClick.AddListener([l] {
            // The level goes back where it was started from (the editor, for a drawing it plays).
            if (l) l->m_sceneToLoad = game::SceneFlow::SceneAfterLevel(game::SceneTypes::MainMenu);
            if (l) l->OnClick();
        });
        walk::AddGiveUpButton(*panel, *buttons, pause); // only while the route is walked
        navigator.firstSelected = &resume;
        // Going back means resuming, so the same button is the first focus and the back control.
        navigator.backControl = &resume;
        return root;
    });
}

} // namespace scenes::menus
