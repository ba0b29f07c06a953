/*
 * Tells a tap from a long press on the mark. OnPointerDown starts a press, Update times it and
 * recentres the view once the hold is long enough, and OnPointerUp pauses only if that has not
 * happened. s_fingersHeld is shared by all marks, so each press must be counted out exactly once.
 */
#include "game/gameflow/PauseMark.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/gameflow/GameStateManager.h"

namespace game {

void PauseMark::OnPointerDown(engine::PointerEventData&) {
    if (m_pressed || !m_mark || !m_mark->ActiveInHierarchy()) return;
    m_pressed = true;
    m_recentred = false;
    m_heldFor = 0;
    ++s_fingersHeld;
}

void PauseMark::OnPointerUp(engine::PointerEventData&) {
    if (!m_pressed) return;
    const bool tap = !m_recentred;
    Release();
    if (!tap) return;
    if (m_gameState && m_gameState->Pause()) Log::Info("Pause mark tapped: paused");
}

// Several paths can end here for one press, so only a live press lowers the shared count.
void PauseMark::Release() {
    if (m_pressed) --s_fingersHeld;
    m_pressed = false;
}

void PauseMark::Update() {
    if (!m_gameState) m_gameState = GameStateManager::Find();
    const GameStateManager* gsm = m_gameState.Get();
    const bool shown = engine::Input::LastDevice() == engine::InputDevice::Touch && gsm && gsm->Enabled() &&
                       gsm->IsPausableState();
    if (m_mark && m_mark->ActiveSelf() != shown) m_mark->SetActive(shown);
    // Hiding the mark drops the press, so a later release pauses nothing.
    if (!shown) return Release();
    if (!m_pressed || m_recentred) return;
    m_heldFor += World::Current().GetTime().deltaTime;
    if (m_heldFor < LONG_PRESS_SECONDS) return;
    m_recentred = true;
    engine::Input::Recentre();
    Log::Info("Pause mark held: the view faces forward again");
}

} // namespace game
