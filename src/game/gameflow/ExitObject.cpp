#include "game/gameflow/ExitObject.h"

#include "game/foundation/UIFader.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/ViewingState.h"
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
    c.a = m_targetColour.a * GlowAmount();
    m_fader->SetColour(c);
}

void ExitObject::OnMaxRate() {
    // Everywhere, the tutorial too, a full exit ends the viewpoint: the tutorial then goes on to its
    // next viewpoint, the route's replay and the answer, as a level does.
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSE(SoundManager::SEType::SE_FILL);
    GameStateManager* gsm = GameStateManager::Find();
    if (auto* viewing = gsm ? gsm->State<ViewingState>() : nullptr) viewing->EndView();
}

} // namespace game
