#include "game/gameflow/StairButton.h"

#include "game/gameflow/LevelRequest.h"
#include "game/persistence/GameData.h"

namespace game {

void StairButton::OnMaxRate() {
    // The viewer menu offers no mode: its stairs play their level in the normal mode.
    if (LocalData* local = GameData::CurrentLocalData()) StartLevel(*local, {.level = m_levelToLoad});
    ChangeScene();
}

// Directly: the menu texts need no reload for a level.
void StairButton::ChangeScene() { gameObject().GetWorld().LoadScene(m_sceneIndexToLoad); }

} // namespace game
