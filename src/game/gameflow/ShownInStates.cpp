/*
 * Checks the state on every LateUpdate and switches the content only on a change; no manager or an
 * empty list hides it.
 */
#include "game/gameflow/ShownInStates.h"

#include <algorithm>

namespace game {

void ShownInStates::LateUpdate() {
    if (!m_content) return;
    GameStateManager* gsm = GameStateManager::Find();
    const bool show = gsm && std::find(m_states.begin(), m_states.end(), gsm->CurrentState()) != m_states.end();
    if (m_content->ActiveSelf() != show) m_content->SetActive(show);
}

} // namespace game
