#include "game/gameflow/GameOverState.h"

#include "game/gameflow/GameoverUI.h"
#include "game/gameflow/SceneFlow.h"
#include "game/gameflow/WaitAnswerState.h"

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
    // Without its interface there is nothing to wait for.
    if (m_isLeaving || (m_gameoverUI && !m_gameoverUI->IsEnd())) return;
    m_isLeaving = true;
    SceneFlow::LeaveLevel(SceneTypes::MainMenu);
}

} // namespace game
