/*
 * Drives a flash and a particle system from the fill rate that StairCursor keeps. OnStart records
 * the particles' configured size and emission as the baseline, UpdateVisual moves away from it,
 * and OnEnable and OnExit return to it. m_isSkipVisual leaves the flash to the fade-out once the
 * gaze has gone, until OnEnter or OnEnable clears it.
 */
#include "game/gameflow/StairEffect.h"

#include "engine/render/ParticleSystem.h"
#include "game/foundation/ColorDefine.h"
#include "game/foundation/GameDefine.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/UIFader.h"

namespace game {

void StairEffect::OnEnable() {
    StairCursor::OnEnable();
    m_isSkipVisual = false;
    // Before OnStart has found the particles no baseline is recorded, and restoring it would write
    // zeros.
    if (m_particleSystem) ResetParticleSettings();
}

void StairEffect::OnStart() {
    StairCursor::OnStart();
    m_particleSystem = gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (m_particleSystem) {
        m_startSize = m_particleSystem->startSize;
        m_startEmissionRate = m_particleSystem->emissionRate;
    }
}

void StairEffect::ResetParticleSettings() {
    if (!m_particleSystem) return;
    m_particleSystem->startSize = m_startSize;
    m_particleSystem->emissionRate = m_startEmissionRate;
}

void StairEffect::OnEnter(SceneObject& other) {
    m_isSkipVisual = false;
    StairCursor::OnEnter(other);
    if (m_fader) m_fader->gameObject().SetActive(true);
}

void StairEffect::UpdateVisual() {
    StairCursor::UpdateVisual();
    if (m_isSkipVisual) return;
    if (LocalData::CurrentAccessibility().reduceMotion) {
        // Calmer motion: a steady glow and a few sparks while the gaze rests, no flash, nothing growing.
        Color c = m_fadeColour;
        c.a = GlowAmount();
        if (m_fader) m_fader->SetColour(c);
        if (m_particleSystem) m_particleSystem->emissionRate = m_targetEmissionRate * REDUCED_SPARKS;
        return;
    }
    const float a = m_rate / MAX_RATE;
    // Below the threshold the flash is left untouched, so with 0.75 it first appears at rate 75,
    // already at alpha 0.75.
    if (m_fader && a >= m_startFadeRate) {
        Color c = m_fadeColour;
        c.a = a;
        m_fader->SetColour(c);
    }
    if (m_particleSystem) {
        m_particleSystem->startSize = m_startSize + (m_targetSize - m_startSize) * a;
        m_particleSystem->emissionRate = m_startEmissionRate + (m_targetEmissionRate - m_startEmissionRate) * a;
    }
}

void StairEffect::OnExit(SceneObject& target) {
    // Only an unfinished, unreserved fill fades out. The flag is set before the base call, so that
    // an UpdateVisual made from there cannot overwrite the fade.
    if (!m_isFinished && !m_isEndReserved) {
        m_isSkipVisual = true;
        if (m_fader) m_fader->StartFade(m_fader->CurrentColour(), ColorDefine::TRANSPARENT_WHITE, GameDefine::FADE_DURATION, nullptr);
    }
    StairCursor::OnExit(target);
    ResetParticleSettings();
}

} // namespace game
