/*
 * Shows the game-over interface and acts on its result. OnEnter creates the interface and uses the
 * WaitAnswer state to place the camera and clear the text. Update polls until the interface has
 * ended, then restarts the level or leaves it for the main menu.
 */
#include "game/gameflow/GameOverState.h"

#include "game/gameflow/GameoverUI.h"
#include "game/gameflow/LevelRequest.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/SceneFlow.h"
#include "game/gameflow/WaitAnswerState.h"
#include "game/persistence/GameData.h"

namespace game {

void GameOverState::OnEnter(States) {
    Log::Info("Game Over State");
    if (m_uiTemplate)
        if (SceneObject* ui = World::Current().Instantiate(m_uiTemplate)) m_gameoverUI = ui->GetComponentInChildren<GameoverUI>(true);
    if (auto* wait = Manager().State<WaitAnswerState>()) {
        wait->SetCameraToWaitLocation();
        wait->ClearText();
    }
}

void GameOverState::Update(float) {
    // Without its interface there is nothing to wait for: the level is left.
    if (m_isLeaving || (m_gameoverUI && !m_gameoverUI->IsEnd())) return;
    // Set before the scene change is requested, so that further updates cannot request a second
    // one.
    m_isLeaving = true;
    if (m_gameoverUI && m_gameoverUI->Chosen() == GameoverUI::Choice::TryAgain) {
        if (LocalData* local = GameData::CurrentLocalData()) {
            RestartLevel(*local);
            SceneFlow::ChangeScene(SceneFlow::IsActiveScene(SceneTypes::Random) ? SceneTypes::Random : SceneTypes::Game);
            return;
        }
    }
    SceneFlow::LeaveLevel(SceneTypes::MainMenu);
}

} // namespace game
