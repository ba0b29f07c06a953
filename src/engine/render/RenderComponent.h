#pragma once
// Base of every component that puts something on screen (meshes, sprites, particles, 3D text).
// While enabled and active it is listed for the world's renderer, which asks it for draw items.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Mesh;
class Material;
class Camera;

// One mesh drawn with one material at one placement.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model{1.0f};
    Vec3 center{0};     // world-space bounding sphere, for culling, light choice and sorting
    float radius = 0;
    int layer = 0;
};

class RenderComponent : public Component {
public:
    // Appends what this component draws as `camera` sees it (most ignore the camera; particles
    // and billboards face it).
    virtual void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Bounding sphere of a mesh under a placement.
    static void SphereOf(const Mesh& mesh, const Mat4& model, Vec3& center, float& radius);
    // A draw item of this component's layer, with its bounding sphere.
    DrawItem MakeDrawItem(const Mesh& mesh, const Material& material, const Mat4& model) const;
};

} // namespace engine
