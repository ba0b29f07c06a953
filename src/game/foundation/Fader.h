#pragma once
// A full-screen fade shown on a mesh in front of the camera: the colour goes to the own material
// instance of the mesh renderer on the same object (taken once when the component starts).
#include "game/foundation/UIFader.h"

namespace engine {
class Material;
}

namespace game {

class Fader : public IFader {
public:
    void OnFade() override { SetColour(m_colourTweener.StartValue()); }
    void UpdateColour() override { SetColour(m_colourTweener.CurrentValue); }
    void SetColour(const Color& colour) override;

protected:
    void Start() override;

private:
    engine::Material* FadeMaterial();
    engine::Material* m_fadeMaterial = nullptr;
    bool m_materialTaken = false;
};

} // namespace game
