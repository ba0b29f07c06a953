/*
 * Keeps a registry per world of enabled drawables, lights and cameras, and builds draw items with
 * world-space bounding spheres. Enable hooks add a component's pointer and disable hooks take it
 * out again; the lists own nothing.
 */
#include "engine/render/RenderComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"

#include <map>

namespace engine {

RenderRegistry& RenderRegistry::For(const World& world) {
    // Keyed by world: tests run several worlds one after another in one process.
    static std::map<const World*, RenderRegistry> registries;
    // The first use of a world creates an empty registry. Map nodes do not move, so references
    // handed out survive later insertions.
    return registries[&world];
}

void RenderComponent::OnEnable() { RenderRegistry::Add(RenderRegistry::For(gameObject().GetWorld()).renderables, this); }
void RenderComponent::OnDisable() {
    RenderRegistry::Remove(RenderRegistry::For(gameObject().GetWorld()).renderables, this);
}

void Light::OnEnable() { RenderRegistry::Add(RenderRegistry::For(gameObject().GetWorld()).lights, this); }
void Light::OnDisable() { RenderRegistry::Remove(RenderRegistry::For(gameObject().GetWorld()).lights, this); }

void Camera::OnEnable() { RenderRegistry::Add(RenderRegistry::For(gameObject().GetWorld()).cameras, this); }
void Camera::OnDisable() { RenderRegistry::Remove(RenderRegistry::For(gameObject().GetWorld()).cameras, this); }

void RenderComponent::SphereOf(const Mesh& mesh, const Mat4& model, Vec3& center, float& radius) {
    const Bounds& b = mesh.GetBounds();
    center = Vec3(model * Vec4(b.Center(), 1.0f));
    // Column lengths are the axis scales: half extents (1, 1, 1) scaled by (2, 1, 1) give a radius
    // of sqrt(6), about 2.45.
    const float sx = glm::length(Vec3(model[0])), sy = glm::length(Vec3(model[1])), sz = glm::length(Vec3(model[2]));
    radius = glm::length(b.Extents() * Vec3(sx, sy, sz));
}

DrawItem RenderComponent::MakeDrawItem(const Mesh& mesh, const Material& material, const Mat4& model) const {
    DrawItem item;
    // The item holds bare pointers, so mesh and material must outlive its use.
    item.mesh = &mesh;
    item.material = &material;
    item.model = model;
    item.layer = gameObject().Layer();
    SphereOf(mesh, item.model, item.center, item.radius);
    return item;
}

} // namespace engine
