#include "game/gameflow/ExitObject.h"

#include "game/foundation/ColorDefine.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/SceneFlow.h"
#include "game/gameflow/ViewingState.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SoundManager.h"

namespace game {

void ExitObject::OnEnter(SceneObject&) {
    if (m_fader) m_fader->gameObject().SetActive(true);
}

void ExitObject::OnExit(SceneObject& target) {
    StairCursor::OnExit(target);
    if (!m_isFinished && m_fader) m_fader->gameObject().SetActive(false);
}

void ExitObject::UpdateVisual() {
    StairCursor::UpdateVisual();
    if (!m_fader) return;
    Color c = m_targetColour;
    c.a = m_targetColour.a * m_rate / MAX_RATE;
    m_fader->SetColour(c);
}

void ExitObject::OnMaxRate() {
    LocalData* local = GameData::CurrentLocalData();
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSE(SoundManager::SEType::SE_FILL);
    if (!local || !local->IsTutorial()) {
        GameStateManager* gsm = GameStateManager::Find();
        if (auto* viewing = gsm ? gsm->State<ViewingState>() : nullptr)
            viewing->EndView();
        return;
    }
    // The tutorial has no end of its own: its exit leads back to the menu. The screen fader is the
    // game's (it may be hidden, so a lookup by tag would miss it).
    GameStateManager* gsm = GameStateManager::Find();
    if (IFader* screen = gsm && gsm->m_fader ? gsm->m_fader.Get() : IFader::Find()) {
        screen->FadeToScene(m_targetColour, GameDefine::FADE_DURATION, [] {
            SceneFlow::LeaveLevel(SceneTypes::MainMenu);
        });
    } else {
        SceneFlow::LeaveLevel(SceneTypes::MainMenu);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(GameDefine::FADE_DURATION);
}

} // namespace game
