#include "game/foundation/Fader.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

engine::Material* Fader::FadeMaterial() {
    // Taken when the component starts; a fade started before that takes it at once.
    if (!m_materialTaken) {
        if (auto* r = gameObject().GetComponent<engine::MeshRenderer>()) m_fadeMaterial = r->GetMaterial();
        m_materialTaken = true;
    }
    return m_fadeMaterial;
}

void Fader::Start() { FadeMaterial(); }

void Fader::SetColour(const Color& colour) {
    if (engine::Material* m = FadeMaterial()) m->SetColor(colour);
}

} // namespace game
