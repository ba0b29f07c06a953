#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

Material* MeshRenderer::GetMaterial() {
    if (!m_ownMaterial) {
        m_material = m_material ? m_material->Clone() : std::make_shared<Material>();
        m_ownMaterial = true;
    }
    return m_material.get();
}

void MeshRenderer::CollectDraws(const Camera&, std::vector<DrawItem>& out) {
    if (!mesh || !m_material || mesh->indices.empty()) return;
    DrawItem item;
    item.mesh = mesh.get();
    item.material = m_material.get();
    item.model = transform().LocalToWorld();
    item.layer = gameObject().Layer();
    SphereOf(*mesh, item.model, item.center, item.radius);
    out.push_back(item);
}

} // namespace engine
