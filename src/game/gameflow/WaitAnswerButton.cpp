#include "game/gameflow/WaitAnswerButton.h"

#include "game/foundation/Utility.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/WaitAnswerState.h"

namespace game {

void WaitAnswerButton::OnClick() {
    GameStateManager* gsm = Utility::FindGameStateManager();
    if (!gsm) return;
    auto* wait = gsm->State<WaitAnswerState>();
    const bool accepted = wait && gsm->CurrentState() == GameStateManager::States::WaitAnswer && wait->IsReady();
    gsm->Select();
    Utility::OnButtonClick();
    if (accepted) gameObject().GetWorld().Destroy(&Utility::FindRoot(gameObject()));
}

} // namespace game
