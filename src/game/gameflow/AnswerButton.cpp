#include "game/gameflow/AnswerButton.h"

#include "game/foundation/Utility.h"
#include "game/gameflow/AnswerState.h"
#include "game/gameflow/GameStateManager.h"

namespace game {

void AnswerButton::OnClick() {
    GameStateManager* manager = Utility::FindGameStateManager();
    auto* answer = manager ? manager->State<AnswerState>() : nullptr;
    if (!answer || !answer->IsPlayable()) return;
    answer->StartPlayback();
    Utility::OnButtonClick();
}

} // namespace game
