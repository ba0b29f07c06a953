/*
 * Passes a press on to the current game state and removes the button's whole interface if that
 * state could accept it.
 */
#include "game/gameflow/WaitAnswerButton.h"

#include "game/foundation/Utility.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/WaitAnswerState.h"
#include "game/persistence/SoundManager.h"

namespace game {

void WaitAnswerButton::OnClick() {
    GameStateManager* gsm = GameStateManager::Find();
    if (!gsm) return;
    auto* wait = gsm->State<WaitAnswerState>();
    // Judged before Select, which may change the state and make the same test fail afterwards.
    const bool accepted = wait && gsm->CurrentState() == GameStateManager::States::WaitAnswer && wait->IsReady();
    gsm->Select();
    SoundManager::OnButtonClick();
    if (accepted) gameObject().GetWorld().Destroy(&Utility::FindRoot(gameObject()));
}

} // namespace game
