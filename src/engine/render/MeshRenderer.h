#pragma once
// Draws a mesh with a material at its object's placement. The material may be shared between many
// renderers; GetMaterial() gives this renderer its own instance (made on first call), so changing
// its colour touches nothing else.
#include "engine/render/RenderComponent.h"

#include <memory>

namespace engine {

class MeshRenderer : public RenderComponent {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), m_material(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;

    // The shared material (changing it changes every renderer that shares it).
    const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        m_material = std::move(m);
        m_ownMaterial = false;
    }
    // This renderer's own material instance (a copy of the shared one, made once).
    Material* GetMaterial();

    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    std::shared_ptr<Material> m_material;
    bool m_ownMaterial = false;
};

} // namespace engine
