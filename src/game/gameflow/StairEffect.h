#pragma once
// A gaze button with particles that grow and a flash that brightens as it fills (the start button
// of the waiting place). At 100 % it selects, as the plain button does.
#include "game/gameflow/StairCursor.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class IFader;

class StairEffect : public StairCursor {
public:
    // Scene-configured.
    Ref<IFader> m_fader; // the flash
    float m_targetSize = 0.2f;
    float m_targetEmissionRate = 75.0f;
    float m_startFadeRate = 0.75f;
    Color m_fadeColour{1, 1, 1, 1};

    void OnEnter(SceneObject& other) override;
    void OnExit(SceneObject& target) override;
    engine::ParticleSystem* Particles() const { return m_particleSystem.Get(); }

protected:
    void OnStart() override;
    void UpdateVisual() override;
    void OnEnable() override;
    void ResetParticleSettings();

private:
    Ref<engine::ParticleSystem> m_particleSystem;
    float m_startSize = 0;
    float m_startEmissionRate = 0;
    bool m_isSkipVisual = false;
};

} // namespace game
