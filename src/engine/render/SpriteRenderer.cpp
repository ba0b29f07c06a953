/*
 * Draws a sprite as one quad, using a mesh and material of its own. Each collection refreshes the
 * material from the public fields, but the quad is rebuilt only when the sprite pointer or its
 * computed size differs from the last build.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

Vec2 Sprite::Size() const {
    // A unit square stands in here, which also keeps the divisions below from a zero divisor.
    if (!texture || pixelsPerUnit <= 0) return Vec2(1);
    // A 200-pixel-wide texture with uv.width 0.5 at 100 pixels per unit is 1 unit wide.
    return {uv.width * static_cast<float>(texture->Width()) / pixelsPerUnit,
            uv.height * static_cast<float>(texture->Height()) / pixelsPerUnit};
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->texture = std::move(texture);
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

SpriteRenderer::SpriteRenderer()
    : m_mesh(std::make_shared<Mesh>("Sprite")), m_material(std::make_shared<Material>("Sprite", ShaderKind::Unlit)) {
    m_material->transparent = true;
    m_material->doubleSided = true;
}

void SpriteRenderer::CollectDraws(const Camera&, std::vector<DrawItem>& out) {
    if (!sprite) return;
    const Vec2 size = sprite->Size();
    if (m_builtFor != sprite.get() || m_builtSize != size) {
        m_mesh->Clear();
        // Size (2, 1) with pivot (0.5, 0.5) spans (-1, -0.5) to (1, 0.5).
        const Vec2 lo = -sprite->pivot * size, hi = lo + size;
        const Rect& r = sprite->uv;
        m_mesh->AddQuad({lo.x, lo.y, 0}, {hi.x, lo.y, 0}, {hi.x, hi.y, 0}, {lo.x, hi.y, 0}, {0, 0, -1}, Color(1, 1, 1, 1),
                        {r.x, r.y}, {r.x + r.width, r.y + r.height});
        m_mesh->MarkChanged();
        m_builtFor = sprite.get();
        m_builtSize = size;
    }
    m_material->texture = sprite->texture;
    // The vertices are white, so a new tint needs no rebuild.
    m_material->SetColor(color);
    m_material->renderQueue = sortingOrder;
    out.push_back(MakeDrawItem(*m_mesh, *m_material, transform().LocalToWorld()));
}

} // namespace engine
