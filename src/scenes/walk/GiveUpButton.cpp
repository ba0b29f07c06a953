/*
 * Adds a row with one button to the pause menu while a walk is under way, and otherwise leaves the
 * menu untouched. The check is made once per call, and a second call would add a second row.
 */
#include "scenes/walk/GiveUpButton.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/PauseMenuUI.h"
#include "game/walk/WalkState.h"
#include "game/walk/WalkTextTable.h"
#include "scenes/config/Walk.h"
#include "scenes/style/Style.h"

namespace scenes::walk {

using engine::Vec2;

void AddGiveUpButton(engine::SceneObject& panel, engine::SceneObject& buttons, game::PauseMenuUI& pause) {
    game::GameStateManager* gsm = game::GameStateManager::Find();
    game::WalkState* walk = gsm ? gsm->State<game::WalkState>() : nullptr;
    // `!walk` has to come first: it also covers a missing manager, which the next test
    // dereferences.
    if (!walk || gsm->CurrentState() != game::WalkState::kKey || !walk->IsWalking()) return;
    // The panel grows by a row; what it holds moves up to leave the row at the bottom.
    engine::RectTransform& rect = engine::RectOf(panel);
    rect.SetSizeDelta(rect.SizeDelta() + Vec2(0, config::kGiveUpRowHeight));
    for (int i = 0; i < panel.transform().ChildCount(); ++i) {
        engine::RectTransform& child = engine::RectOf(panel.transform().GetChild(i)->gameObject());
        // A panel held by its centre grows half a row each way. With a row of 80 its top rises 40
        // and the children rise 40 with it, which leaves 80 free below. Only direct children are
        // moved; deeper ones follow their parents.
        child.SetAnchoredPosition(child.AnchoredPosition() + Vec2(0, config::kGiveUpRowHeight / 2));
    }
    engine::Button& button = style::Clicks(style::SandButton(buttons, "GiveUpButton", config::kGiveUpButtonPosition,
                                                             config::kGiveUpButtonSize));
    style::ButtonLabel(button, game::WalkTextTable::Text(game::WalkTextTable::Row::GiveUp),
                       style::FontSize(style::TextRole::Button));
    engine::Ref<game::PauseMenuUI> menu = &pause;
    engine::Ref<game::GameStateManager> game = gsm;
    button.onClick.AddListener([menu, game] {
        // The state is looked up again at the press, and the walk is given up before the menu
        // closes.
        if (game)
            if (auto* w = game->State<game::WalkState>()) w->GiveUp();
        if (menu) menu->Close(); // the game goes on, and the walk ends
    });
}

} // namespace scenes::walk
