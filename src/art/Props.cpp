/*
 * Builds small object trees for a maze's props, map symbols and gaze controls, with shapes and
 * colours written as numbers in code. A builder creates a named root under the given parent, then
 * hangs mesh parts on it through Part or sprites through AddSprite. Geometry and glow materials
 * come from function-level caches keyed by name, so the first build pays for them and later copies
 * share them. Part positions are baked into the mesh vertices, which leaves the root's transform
 * to the caller. PropPrefab wraps a builder so that the same tree can be made later from only a
 * parent.
 */
#include "art/Props.h"

#include "art/Palette.h"
#include "art/Shapes.h"
#include "art/Textures.h"
#include "art/Torch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace art {
namespace {

using engine::Color;
using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::ShaderKind;
using engine::Vec3;
namespace P = palette;

// Meshes built once per process, by name.
std::shared_ptr<Mesh> SharedMesh(const std::string& name, const std::function<void(Mesh&)>& build) {
    // The name alone is the key, so a second call with a known name returns the first mesh and
    // never runs its build function. A different shape or size therefore needs a different name.
    // The map holds its own reference, so a mesh outlives the objects and worlds that used it.
    static std::map<std::string, std::shared_ptr<Mesh>> cache;
    // Creates an empty slot for a new name. References into a std::map stay valid when other
    // entries are added, so slot can still be used after build has run.
    auto& slot = cache[name];
    if (!slot) {
        slot = std::make_shared<Mesh>(name);
        build(*slot);
    }
    return slot;
}

// Lit, coloured by the vertices (one material serves every prop; tints go to own instances).
std::shared_ptr<Material> PropMaterial() {
    // Copies share this one instance, so changing its colour here would tint every prop that uses
    // it.
    static auto m = std::make_shared<Material>("Prop", ShaderKind::Lit);
    return m;
}

// Additive material cached by name, apart from the mesh cache, so a mesh and a material may both
// be called "StartRing". Texture and colour count only on the first call for a name; later calls
// get the stored material whatever they pass. The texture may be null, as it is for the goal's
// pillar.
std::shared_ptr<Material> GlowMaterial(const char* name, std::shared_ptr<engine::Texture> tex, Color c) {
    static std::map<std::string, std::shared_ptr<Material>> cache;
    auto& slot = cache[name];
    if (!slot) {
        slot = std::make_shared<Material>(name, ShaderKind::Additive);
        slot->texture = std::move(tex);
        // The pillar's upright quads are walked around and seen from behind, so both faces have to
        // draw.
        slot->doubleSided = true;
        slot->SetColor(c);
    }
    return slot;
}

// Adds one child object that draws one mesh with one material. A prop needs a second part only
// where the material changes; differently coloured pieces with the same material go into one mesh.
SceneObject* Part(engine::World& w, SceneObject* parent, const char* name, std::shared_ptr<Mesh> mesh,
                  std::shared_ptr<Material> mat) {
    SceneObject* o = w.CreateObject(name, &parent->transform());
    o->AddComponent<MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
}

// A flat disc of a texture on the floor (a little above it, facing up).
std::shared_ptr<Mesh> FloorDisc(const char* name, float r) {
    // The geometry is a square with sides of 2r, and the texture supplies the round outline. At y
    // = 0.02 it clears both the room floor at 0 and the floor medallion at 0.01, so the surfaces
    // don't flicker through each other. The radius isn't part of the key, so each radius needs its
    // own name.
    return SharedMesh(name, [r](Mesh& m) {
        m.AddQuad({-r, 0.02f, -r}, {r, 0.02f, -r}, {r, 0.02f, r}, {-r, 0.02f, r}, {0, 1, 0}, Color(1, 1, 1, 1));
    });
}

// Two crossed upright quads of a soft gradient: a pillar of light.
std::shared_ptr<Mesh> LightPillar(float r, float h) {
    // The key is fixed, so the first call's r and h decide the pillar for the whole process.
    return SharedMesh("LightPillar", [r, h](Mesh& m) {
        // Only alpha differs between the two ends; blending between the vertices fades the light
        // from 0.55 at the floor to nothing at height h.
        const Color bottom(1, 1, 1, 0.55f), top(1, 1, 1, 0);
        for (int k = 0; k < 2; ++k) {
            // The first pass spans the z axis and the second the x axis, each from -r to r, so the
            // quads cross at the centre and one of them shows its width from any side.
            const Vec3 a = k ? Vec3(-r, 0, 0) : Vec3(0, 0, -r), b = -a;
            // Indices count from the start of the whole mesh, so the second quad has to begin at 4
            // and uses 4, 5, 6 and 4, 6, 7.
            const auto base = static_cast<uint32_t>(m.vertices.size());
            const Vec3 n = k ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
            m.vertices.push_back({a, n, {0, 0.5f}, bottom});
            m.vertices.push_back({b, n, {1, 0.5f}, bottom});
            m.vertices.push_back({b + Vec3(0, h, 0), n, {1, 0.5f}, top});
            m.vertices.push_back({a + Vec3(0, h, 0), n, {0, 0.5f}, top});
            m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    });
}

// A larger pixelsPerUnit gives a smaller sprite: a picture 64 pixels wide covers one unit at 64
// and half a unit at 128. The renderer is returned so that the caller can set its sorting order.
engine::SpriteRenderer& AddSprite(engine::World& w, SceneObject* parent, const char* name, std::shared_ptr<engine::Texture> tex,
                                  float pixelsPerUnit, Color c = Color(1, 1, 1, 1)) {
    SceneObject* o = w.CreateObject(name, &parent->transform());
    auto& s = o->AddComponent<engine::SpriteRenderer>();
    s.sprite = engine::Sprite::Create(std::move(tex), pixelsPerUnit, name);
    s.color = c;
    return s;
}

} // namespace

SceneObject* BuildStartMarker(engine::World& w, engine::Transform* parent) {
    SceneObject* root = w.CreateObject("StartMarker", parent);
    Part(w, root, "Ring", FloorDisc("StartRing", 1.4f), GlowMaterial("StartRing", RingTexture(), P::Turquoise));
    Part(w, root, "Plinth", SharedMesh("StartPlinth", [](Mesh& m) {
             // The plinth's top is at y = 0.2. The inlay is centred at 0.21 and 0.03 thick, so it
             // sinks 0.005 into the stone and shows 0.025 above it, with no two faces in the same
             // plane.
             shapes::Box(m, {0, 0.1f, 0}, {1.0f, 0.2f, 1.0f}, P::SandstoneDark);
             // An arrow along +x, inlaid in turquoise.
             shapes::Box(m, {-0.1f, 0.21f, 0}, {0.5f, 0.03f, 0.16f}, P::Turquoise);
             // The arrowhead is four touching slices, 0.06 long, that narrow towards +x: their
             // widths are 0.44, 0.332, 0.224 and 0.116. The tip ends at x = 0.41, inside the
             // plinth's edge at 0.5.
             for (int i = 0; i < 4; ++i) {
                 const float t = static_cast<float>(i) * 0.06f;
                 shapes::Box(m, {0.2f + t, 0.21f, 0}, {0.06f, 0.03f, 0.44f - t * 1.8f}, P::Turquoise);
             }
         }), PropMaterial());
    return root;
}

SceneObject* BuildGoalMarker(engine::World& w, engine::Transform* parent) {
    SceneObject* root = w.CreateObject("GoalMarker", parent);
    Part(w, root, "Ring", FloorDisc("GoalRing", 1.5f), GlowMaterial("GoalRing", RingTexture(), P::Gold));
    // Without a texture, the pillar's look comes from this colour and the alpha in its vertices.
    Part(w, root, "Pillar", LightPillar(1.0f, 3.6f), GlowMaterial("GoalPillar", nullptr, Color(1.0f, 0.8f, 0.4f, 1)));
    Part(w, root, "Pyramid", SharedMesh("GoalPyramid", [](Mesh& m) {
             shapes::Box(m, {0, 0.15f, 0}, {0.9f, 0.3f, 0.9f}, P::SandstoneDark);
             // Four sides and a top radius of 0 turn the cylinder into a pyramid, standing on the
             // base's top at y = 0.3 and ending at 0.85.
             shapes::Cylinder(m, {0, 0.3f, 0}, 0.42f, 0, 0.55f, 4, P::Gold);
         }), PropMaterial());
    return root;
}

SceneObject* BuildUniqueObject(engine::World& w, engine::Transform* parent, int index) {
    SceneObject* root = w.CreateObject("UniqueObject" + std::to_string(index), parent);
    // Wraps any index into 0 to 2. In C++ -1 % 3 is -1, so 3 is added before the second remainder,
    // and -1 gives 2, the scarab. The object's name keeps the index as passed.
    switch (((index % 3) + 3) % 3) {
    case 0:
        Part(w, root, "Obelisk", SharedMesh("Obelisk", [](Mesh& m) {
                 shapes::Box(m, {0, 0.15f, 0}, {1.0f, 0.3f, 1.0f}, P::SandstoneDark);
                 shapes::Cylinder(m, {0, 0.3f, 0}, 0.42f, 0.3f, 2.6f, 4, P::Sandstone);
                 // The cap starts where the shaft ends, at 0.3 + 2.6 = 2.9, with the shaft's top
                 // radius of 0.3, so the edges meet. Change these numbers together.
                 shapes::Cylinder(m, {0, 2.9f, 0}, 0.3f, 0, 0.4f, 4, P::Gold);
             }), PropMaterial());
        break;
    case 1:
        Part(w, root, "Sarcophagus", SharedMesh("Sarcophagus", [](Mesh& m) {
                 shapes::Box(m, {0, 0.35f, 0}, {0.9f, 0.7f, 2.1f}, P::Lapis);
                 shapes::Box(m, {0, 0.75f, 0}, {0.95f, 0.1f, 2.15f}, P::Gold);
                 // The bands are 0.92 wide on a body of 0.9, so they stand out 0.01 on each side
                 // instead of sharing its surface.
                 for (float z : {-0.6f, 0.0f, 0.6f}) shapes::Box(m, {0, 0.35f, z}, {0.92f, 0.08f, 0.08f}, P::Gold);
                 shapes::Sphere(m, {0, 0.9f, 0.7f}, {0.3f, 0.18f, 0.3f}, 6, 10, P::Gold); // the face
             }), PropMaterial());
        break;
    default:
        Part(w, root, "Scarab", SharedMesh("Scarab", [](Mesh& m) {
                 shapes::Cylinder(m, {0, 0, 0}, 0.55f, 0.45f, 0.9f, 8, P::SandstoneDark);
                 // The body's lowest point is 1.15 - 0.28 = 0.87, slightly inside the pedestal
                 // that ends at 0.9, so no gap shows beneath it.
                 shapes::Sphere(m, {0, 1.15f, -0.05f}, {0.42f, 0.28f, 0.55f}, 8, 12, P::Turquoise);
                 shapes::Sphere(m, {0, 1.1f, 0.5f}, {0.22f, 0.16f, 0.16f}, 6, 10, P::Lapis);
                 shapes::Box(m, {0, 1.42f, -0.05f}, {0.03f, 0.03f, 0.9f}, P::Gold);
             }), PropMaterial());
        break;
    }
    return root;
}

// The switch has no default: a value outside the enum, such as one cast from an integer, falls
// through to the empty object at the end.
SceneObject* BuildItem(engine::World& w, engine::Transform* parent, ItemKind kind) {
    switch (kind) {
    case ItemKind::Torch: return BuildStandingTorch(w, parent);
    case ItemKind::Flower: {
        SceneObject* root = w.CreateObject("Flower", parent);
        Part(w, root, "Vase", SharedMesh("FlowerVase", [](Mesh& m) {
                 shapes::Cylinder(m, {0, 0, 0}, 0.14f, 0.24f, 0.35f, 10, P::Terracotta);
                 shapes::Cylinder(m, {0, 0.35f, 0}, 0.24f, 0.12f, 0.15f, 10, P::Terracotta);
                 const Color stem(0.25f, 0.5f, 0.2f), petal[3] = {{0.95f, 0.3f, 0.35f}, {0.35f, 0.5f, 0.95f}, {1, 0.85f, 0.3f}};
                 for (int i = 0; i < 5; ++i) {
                     // 1.2566 radians is a fifth of a full turn, so the five flowers are spaced
                     // evenly around the vase.
                     const float a = static_cast<float>(i) * 1.2566f;
                     // Heights alternate between 0.85 and 0.93 as i goes from even to odd, while
                     // the petal colours repeat after three.
                     const Vec3 top{std::cos(a) * 0.22f, 0.85f + 0.08f * static_cast<float>(i % 2), std::sin(a) * 0.22f};
                     shapes::Cylinder(m, {top.x * 0.2f, 0.45f, top.z * 0.2f}, 0.015f, 0.015f, top.y - 0.45f, 4, stem);
                     shapes::Sphere(m, top, {0.09f, 0.07f, 0.09f}, 4, 6, petal[i % 3]);
                 }
             }), PropMaterial());
        return root;
    }
    case ItemKind::Statue: {
        SceneObject* root = w.CreateObject("Statue", parent);
        Part(w, root, "Figure", SharedMesh("SeatedStatue", [](Mesh& m) {
                 shapes::Box(m, {0, 0.2f, 0}, {0.7f, 0.4f, 0.8f}, P::SandstoneDark);  // the base
                 shapes::Box(m, {0, 0.6f, -0.1f}, {0.5f, 0.4f, 0.5f}, P::Sandstone);  // the seat
                 shapes::Box(m, {0, 1.05f, -0.15f}, {0.4f, 0.55f, 0.3f}, P::Sandstone); // the body
                 shapes::Box(m, {0, 0.85f, 0.15f}, {0.36f, 0.12f, 0.3f}, P::Sandstone); // the lap
                 shapes::Sphere(m, {0, 1.45f, -0.12f}, {0.15f, 0.18f, 0.15f}, 6, 8, P::Sandstone);
                 // The headdress ends at z = -0.08 and the head reaches 0.03, so the face stays
                 // clear in front of it.
                 shapes::Box(m, {0, 1.5f, -0.18f}, {0.36f, 0.3f, 0.2f}, P::Lapis);     // the headdress
             }), PropMaterial());
        return root;
    }
    case ItemKind::Drawing: {
        SceneObject* root = w.CreateObject("Drawing", parent);
        // Created on the first drawing and shared by later ones. The sheet needs this textured
        // material, which is why it is a part of its own beside the vertex-coloured frame.
        static std::shared_ptr<Material> painted = [] {
            auto m = std::make_shared<Material>("Drawing", ShaderKind::Lit);
            m->texture = MapTileTexture(MapTileKind::Goal); // a papyrus sheet with a golden sun
            return m;
        }();
        Part(w, root, "Frame", SharedMesh("DrawingFrame", [](Mesh& m) {
                 shapes::Box(m, {0, 1.6f, 0.03f}, {1.3f, 1.0f, 0.06f}, P::Bronze);
             }), PropMaterial());
        Part(w, root, "Sheet", SharedMesh("DrawingSheet", [](Mesh& m) {
                 // The frame fills z = 0 to 0.06, so the sheet at 0.065 lies just in front of it.
                 // It is 1.1 by 0.84 on a frame of 1.3 by 1.0, which leaves a bronze border of 0.1
                 // at the sides and 0.08 above and below.
                 m.AddQuad({-0.55f, 1.18f, 0.065f}, {0.55f, 1.18f, 0.065f}, {0.55f, 2.02f, 0.065f}, {-0.55f, 2.02f, 0.065f},
                           {0, 0, 1}, Color(1, 1, 1, 1));
             }), painted);
        return root;
    }
    }
    return w.CreateObject("Item", parent);
}

SceneObject* BuildGhost(engine::World& w, engine::Transform* parent) {
    SceneObject* root = w.CreateObject("Ghost", parent);
    // One material for every ghost, so fading or tinting a single ghost needs an instance of its
    // own.
    static std::shared_ptr<Material> veil = [] {
        auto m = std::make_shared<Material>("Ghost", ShaderKind::Lit);
        m->transparent = true;
        m->SetColor(P::Ghost);
        m->SetColor(Material::kEmission, Color(0.18f, 0.25f, 0.35f, 1));
        return m;
    }();
    // Has to stay the first child created, since users of the tree find the model by that
    // position. The body's vertices are white to leave its colour to the veil material; only the
    // eyes carry a dark colour.
    SceneObject* model = Part(w, root, "Model", SharedMesh("Ghost", [](Mesh& m) {
                                  shapes::Cylinder(m, {0, 0.3f, 0}, 0.5f, 0.22f, 1.2f, 12, Color(1, 1, 1, 1));
                                  shapes::Sphere(m, {0, 1.7f, 0}, {0.3f, 0.33f, 0.3f}, 8, 12, Color(1, 1, 1, 1));
                                  // Two dark hollows for eyes, a little in front of the face.
                                  shapes::Sphere(m, {-0.1f, 1.75f, 0.26f}, {0.06f, 0.08f, 0.04f}, 4, 6, Color(0.1f, 0.1f, 0.2f, 1));
                                  shapes::Sphere(m, {0.1f, 1.75f, 0.26f}, {0.06f, 0.08f, 0.04f}, 4, 6, Color(0.1f, 0.1f, 0.2f, 1));
                              }), veil);
    // The animator sits on the model and not on the root, so floating motion doesn't disturb where
    // the caller puts the ghost.
    model->AddComponent<engine::Animator>();
    return root;
}

SceneObject* BuildAdventurer(engine::World& w, engine::Transform* parent) {
    SceneObject* root = w.CreateObject("Adventurer", parent);
    SceneObject* model = Part(w, root, "Model", SharedMesh("Adventurer", [](Mesh& m) {
                                  const Color khaki(0.72f, 0.62f, 0.42f), brown(0.42f, 0.27f, 0.15f), skin(0.93f, 0.72f, 0.55f);
                                  shapes::Box(m, {-0.1f, 0.25f, 0}, {0.14f, 0.5f, 0.16f}, brown); // legs
                                  shapes::Box(m, {0.1f, 0.25f, 0}, {0.14f, 0.5f, 0.16f}, brown);
                                  shapes::Box(m, {0, 0.75f, 0}, {0.42f, 0.5f, 0.24f}, khaki);  // jacket
                                  // The pack is at negative z because the figure faces +z. It
                                  // overlaps the jacket's back by 0.01, so the two look joined.
                                  shapes::Box(m, {0, 0.78f, -0.18f}, {0.3f, 0.36f, 0.14f}, brown); // backpack
                                  shapes::Box(m, {-0.27f, 0.72f, 0}, {0.1f, 0.42f, 0.12f}, khaki); // arms
                                  shapes::Box(m, {0.27f, 0.72f, 0}, {0.1f, 0.42f, 0.12f}, khaki);
                                  shapes::Sphere(m, {0, 1.15f, 0}, {0.16f, 0.17f, 0.16f}, 6, 10, skin);
                                  shapes::Cylinder(m, {0, 1.24f, 0}, 0.3f, 0.3f, 0.03f, 14, khaki); // hat brim
                                  shapes::Cylinder(m, {0, 1.27f, 0}, 0.16f, 0.13f, 0.14f, 12, brown);
                              }), PropMaterial());
    (void)model;
    return root;
}

SceneObject* BuildAdventurerIcon(engine::World& w, engine::Transform* parent) {
    SceneObject* root = w.CreateObject("AdventurerIcon", parent);
    // Order 10 puts the icon above the map's markers and medallions, which use 5 and 6.
    AddSprite(w, root, "Icon", AdventurerIconTexture(), 64).sortingOrder = 10;
    return root;
}

SceneObject* BuildTreasure(engine::World& w, engine::Transform* parent) {
    SceneObject* root = w.CreateObject("Treasure", parent);
    Part(w, root, "Chest", SharedMesh("Chest", [](Mesh& m) {
             const Color wood(0.45f, 0.25f, 0.12f);
             shapes::Box(m, {0, 0.3f, 0}, {1.0f, 0.6f, 0.65f}, wood);
             shapes::Box(m, {0, 0.68f, -0.05f}, {1.02f, 0.18f, 0.6f}, wood); // the lid, open a little
             // The bands are 0.67 deep on a chest of 0.65, so they stand out 0.01 at the front and
             // back.
             for (float x : {-0.35f, 0.35f}) shapes::Box(m, {x, 0.35f, 0}, {0.08f, 0.72f, 0.67f}, P::Gold);
             shapes::Box(m, {0, 0.5f, 0.33f}, {0.14f, 0.16f, 0.03f}, P::Gold); // the lock
             for (int i = 0; i < 9; ++i) // coins heaped inside
                 shapes::Sphere(m, {-0.3f + 0.075f * static_cast<float>(i), 0.62f, 0.05f * static_cast<float>(i % 3) - 0.05f},
                                {0.09f, 0.04f, 0.09f}, 3, 8, P::Gold);
         }), PropMaterial());
    Part(w, root, "Glow", FloorDisc("TreasureGlow", 1.2f), GlowMaterial("TreasureGlow", engine::SoftDotTexture(), P::Gold));
    return root;
}

SceneObject* BuildMapTile(engine::World& w, engine::Transform* parent, MapTileKind kind) {
    SceneObject* root = w.CreateObject("MapTile", parent);
    // The sorting order is left at the renderer's default, unlike the symbols that lie on the
    // tiles.
    AddSprite(w, root, "Tile", MapTileTexture(kind), 128);
    return root;
}

SceneObject* BuildMapMarker(engine::World& w, engine::Transform* parent, int kind) {
    static const Color colours[8] = {P::Flame, Color(0.9f, 0.35f, 0.45f), P::SandstoneDark, P::Lapis,
                                     P::Gold,  P::Gold,                   P::Gold,          Color(0.6f, 0.8f, 1.0f)};
    SceneObject* root = w.CreateObject("MapMarker" + std::to_string(kind), parent);
    // Wraps any kind into the eight entries, negative ones too: 9 takes colour 1 and -1 takes
    // colour 7. Kinds 4 to 6 share gold, so colour alone doesn't tell the unique objects apart.
    const Color c = colours[((kind % 8) + 8) % 8];
    AddSprite(w, root, "Dot", engine::SoftDotTexture(), 96, c).sortingOrder = 5;
    // Takes the ink's red, green and blue but sets its own alpha. Order 6 keeps the outline above
    // the dot at 5.
    AddSprite(w, root, "Ring", RingTexture(), 160, Color(P::Ink.r, P::Ink.g, P::Ink.b, 0.9f)).sortingOrder = 6;
    return root;
}

SceneObject* BuildViewMedallion(engine::World& w, engine::Transform* parent) {
    SceneObject* root = w.CreateObject("ViewMedallion", parent);
    AddSprite(w, root, "Face", ViewMedallionTexture(), 64).sortingOrder = 6;
    return root;
}

SceneObject* BuildGazeCursor(engine::World& w, engine::Transform* parent) {
    SceneObject* root = w.CreateObject("GazeCursor", parent);
    // Orders 100 and 101 are far above the other sprites built here, the highest of which is the
    // gaze button's flash at 20, and they put the dot over its ring.
    AddSprite(w, root, "Ring", RingTexture(), 640, Color(1, 1, 1, 0.9f)).sortingOrder = 100;
    AddSprite(w, root, "Dot", engine::SoftDotTexture(), 900, Color(1, 1, 1, 1)).sortingOrder = 101;
    return root;
}

SceneObject* BuildGazeButton(engine::World& w, engine::Transform* parent) {
    SceneObject* root = w.CreateObject("GazeButton", parent);
    Part(w, root, "Disc", SharedMesh("GazeDisc", [](Mesh& m) {
             const float r = 0.5f;
             m.AddQuad({-r, -r, 0}, {r, -r, 0}, {r, r, 0}, {-r, r, 0}, {0, 0, -1}, Color(1, 1, 1, 1));
         }), GlowMaterial("GazeDisc", RingTexture(), P::Gold));
    // Starts with alpha 0, so the flash can't be seen until other code raises it.
    AddSprite(w, root, "Flash", engine::SoftDotTexture(), 32, Color(1, 1, 1, 0)).sortingOrder = 20;
    SceneObject* sparks = w.CreateObject("Particles", &root->transform());
    auto& ps = sparks->AddComponent<engine::ParticleSystem>();
    ps.startSize = 0.06f;
    ps.emissionRate = 0; // the button raises it as it fills
    ps.startColor = P::Gold;
    // Slightly less than the disc's half width of 0.5, so the sparks start within its edge.
    ps.shapeRadius = 0.45f;
    ps.startSpeed = 0.25f;
    return root;
}

// Only the function pointer is captured. The current world is looked up each time the template is
// instantiated, so a prefab made early still builds into whichever world is current then. Builders
// with an extra argument, such as BuildItem, don't fit this signature and need a captureless
// lambda that supplies it.
engine::Prefab PropPrefab(const char* name, engine::SceneObject* (*build)(engine::World&, engine::Transform*)) {
    return engine::Prefab(name, [build](engine::Transform* parent) { return build(engine::World::Current(), parent); });
}

} // namespace art
