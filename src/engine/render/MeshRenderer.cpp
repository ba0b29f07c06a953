/*
 * Emits one draw item per call when mesh, material and indices exist, cloning the material on
 * first private access.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

Material* MeshRenderer::GetMaterial() {
    if (!m_ownMaterial) {
        // Without a material to clone, a default one is made.
        m_material = m_material ? m_material->Clone() : std::make_shared<Material>();
        m_ownMaterial = true;
    }
    return m_material.get();
}

void MeshRenderer::CollectDraws(const Camera&, std::vector<DrawItem>& out) {
    if (!mesh || !m_material || mesh->indices.empty()) return;
    out.push_back(MakeDrawItem(*mesh, *m_material, transform().LocalToWorld()));
}

} // namespace engine
