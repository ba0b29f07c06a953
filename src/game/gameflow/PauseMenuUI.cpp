#include "game/gameflow/PauseMenuUI.h"

#include "game/foundation/Utility.h"
#include "game/gameflow/GameStateManager.h"

#include <algorithm>

namespace game {

void PauseMenuUI::OnCloseEnd() {
    if (GameStateManager* gsm = Utility::FindGameStateManager()) gsm->SetEnabled(true);
    Utility::SetupObjectOnPauseChange(false);
}

void PauseMenuUI::OnSelected() {
    transform().SetSiblingIndex(std::max(0, transform().SiblingIndex() - 1));
}

} // namespace game
