/*
 * Resumes the game once closing has ended; being selected moves the window one sibling place
 * earlier, stopping at 0.
 */
#include "game/gameflow/PauseMenuUI.h"

#include "game/gameflow/GameStateManager.h"

#include <algorithm>

namespace game {

void PauseMenuUI::OnCloseEnd() {
    if (GameStateManager* gsm = m_gameStateManager.Get()) gsm->Resume();
}

void PauseMenuUI::OnSelected() {
    transform().SetSiblingIndex(std::max(0, transform().SiblingIndex() - 1));
}

} // namespace game
