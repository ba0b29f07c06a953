#include "scenes/style/InView.h"

#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/config/Style.h"
#include "scenes/style/Style.h"

#include <memory>

namespace scenes::style {

namespace {
// The outline in font pixels, and the plate's rim as a share of its height.
constexpr float kOutlinePixels = 2.5f;
constexpr float kRimShare = 0.06f;
constexpr float kPanelRim = 0.012f; // a panel's rim, in world units
constexpr engine::Color kPlateColour{0.05f, 0.07f, 0.16f, 0.78f};
} // namespace

engine::TextLayoutOptions InViewTextOptions(int fontSize, float characterSize) {
    engine::TextLayoutOptions o;
    o.fontSize = fontSize;
    o.characterSize = TextRoom(characterSize);
    o.color = art::palette::PaleText;
    o.outlineWidth = kOutlinePixels;
    o.outlineColor = config::style::kOutlineColour;
    return o;
}

engine::TextMesh& InViewText(engine::World& w, engine::SceneObject& parent, const char* name, int fontSize,
                             float characterSize) {
    engine::SceneObject* o = w.CreateObject(name, &parent.transform());
    auto& t = o->AddComponent<engine::TextMesh>();
    t.SetOptions(InViewTextOptions(fontSize, characterSize));
    return t;
}

namespace {

// A night face of half-size `h` with a gold rim `rim` wide around it, `depth` behind the parent's
// text, facing the reader.
engine::SceneObject* Plate(engine::World& w, engine::SceneObject& parent, engine::Vec2 h, float rim, float depth,
                           const engine::Color& face, bool seeThrough) {
    engine::SceneObject* o = w.CreateObject("Plate", &parent.transform());
    o->transform().SetLocalPosition({0, 0, depth});
    auto mesh = std::make_shared<engine::Mesh>("InViewPlate");
    auto quad = [&](float x0, float y0, float x1, float y1, const engine::Color& c) {
        mesh->AddQuad({x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, {0, 0, -1}, c); // facing the reader (−z)
    };
    quad(-h.x, -h.y, h.x, h.y, face);
    // A thin gold frame around the night face, as the windows have.
    const engine::Color gold = art::palette::MenuGold;
    quad(-h.x - rim, h.y, h.x + rim, h.y + rim, gold);
    quad(-h.x - rim, -h.y - rim, h.x + rim, -h.y, gold);
    quad(-h.x - rim, -h.y, -h.x, h.y, gold);
    quad(h.x, -h.y, h.x + rim, h.y, gold);
    auto mat = std::make_shared<engine::Material>("InViewPlate", engine::ShaderKind::Unlit);
    mat->transparent = seeThrough;
    mat->doubleSided = true;
    o->AddComponent<engine::MeshRenderer>(mesh, mat);
    return o;
}

} // namespace

engine::SceneObject* InViewPlate(engine::World& w, engine::SceneObject& parent, engine::Vec2 size, float depth) {
    const engine::Vec2 h{TextRoom(size.x) * 0.5f, TextRoom(size.y) * 0.5f};
    return Plate(w, parent, h, 2 * h.y * kRimShare, depth, kPlateColour, true);
}

engine::SceneObject* InViewPanel(engine::World& w, engine::SceneObject& parent, engine::Vec2 size, float depth) {
    // Opaque: a see-through face would be sorted against each of the texts on it and cover some.
    engine::Color face = kPlateColour;
    face.a = 1;
    return Plate(w, parent, size * 0.5f, kPanelRim, depth, face, false);
}

} // namespace scenes::style
