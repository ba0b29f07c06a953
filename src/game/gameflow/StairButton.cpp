#include "game/gameflow/StairButton.h"

#include "game/gameflow/LocalData.h"
#include "game/persistence/GameData.h"

namespace game {

void StairButton::OnMaxRate() {
    if (LocalData* local = GameData::CurrentLocalData()) local->SelectedLevel = m_levelToLoad;
    ChangeScene();
}

// Directly: the menu texts need no reload for a level.
void StairButton::ChangeScene() { gameObject().GetWorld().LoadScene(m_sceneIndexToLoad); }

} // namespace game
