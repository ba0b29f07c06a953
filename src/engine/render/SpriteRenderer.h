#pragma once
// A picture on a quad in its object's x–y plane, readable from a camera looking along +z (the way
// the 2D map and the icons face their camera). Unlit, blended, tinted by `color`.
#include "engine/render/Camera.h"
#include "engine/render/RenderComponent.h"

#include <memory>
#include <string>

namespace engine {

class Texture;
class Material;

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect uv{0, 0, 1, 1};         // part of the texture, uv origin at the image's top left
    float pixelsPerUnit = 100;   // texture pixels per world unit
    Vec2 pivot{0.5f, 0.5f};      // point of the picture at the object's origin, 0..1
    // Size in world units.
    Vec2 Size() const;
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100, std::string name = "Sprite");
};

class SpriteRenderer : public RenderComponent {
public:
    SpriteRenderer();
    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    int sortingOrder = 0; // among blended things, higher draws later (on top)
    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    std::shared_ptr<Mesh> m_mesh;
    std::shared_ptr<Material> m_material;
    const Sprite* m_builtFor = nullptr;
    Vec2 m_builtSize{0};
};

} // namespace engine
