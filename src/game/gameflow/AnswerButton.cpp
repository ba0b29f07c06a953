/*
 * Replays the route and plays the click sound, or does neither when no answer state is found or it
 * is not playable.
 */
#include "game/gameflow/AnswerButton.h"

#include "game/gameflow/AnswerState.h"
#include "game/gameflow/GameStateManager.h"
#include "game/persistence/SoundManager.h"

namespace game {

void AnswerButton::OnClick() {
    GameStateManager* manager = GameStateManager::Find();
    auto* answer = manager ? manager->State<AnswerState>() : nullptr;
    if (!answer || !answer->IsPlayable()) return;
    answer->StartPlayback();
    SoundManager::OnButtonClick();
}

} // namespace game
