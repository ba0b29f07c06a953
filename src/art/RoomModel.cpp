#include "art/RoomModel.h"

#include "art/Palette.h"
#include "art/Textures.h"
#include "art/Torch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilityCell.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace art {

BandSpan GlyphBandSpan(const RoomStyle& style) {
    const float low = style.doorHeight + 0.08f;
    return {low, std::min(style.height - 0.06f, low + 0.5f)};
}
namespace {

using engine::Color;
using engine::Material;
using engine::Mat4;
using engine::Mesh;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Vec3;

// Wall texture repeats: one brick picture (4 rows of 2) covers 1 / kBrickUvPerUnit units.
constexpr float kBrickUvPerUnit = 0.9f;

using game::Directions;
using game::RoomShape;

// The four sides in the order a clockwise quarter turn walks them: side k is the Up side turned
// by 90·k degrees.
constexpr std::array<Directions, 4> kClockwise{Directions::Up, Directions::Right, Directions::Down, Directions::Left};
float YawOfSide(Directions d) {
    return 90.0f * static_cast<float>(std::find(kClockwise.begin(), kClockwise.end(), d) - kClockwise.begin());
}

struct RoomMeshes {
    std::shared_ptr<Mesh> walls, lintels, band, floor, ceiling, sconces, glows;
    std::vector<std::pair<Vec3, float>> torches; // position, yaw (facing into the room)
    std::vector<std::pair<Vec3, Vec3>> wallBoxes; // centre, size (for colliders)
    std::vector<engine::VisibilityCell::Portal> doorways; // each opening at the cell's edge
};

// Torches are sized for a person, not the room, but small rooms get slightly smaller ones.
float TorchScale(const RoomStyle& st) { return std::clamp(st.size / 8.0f, 0.6f, 1.0f); }

Mat4 TorchPlacement(const Vec3& pos, float yaw, const RoomStyle& st) {
    return glm::translate(Mat4(1.0f), pos) * glm::mat4_cast(engine::math::AngleAxis(yaw, engine::math::Up)) *
           glm::scale(Mat4(1.0f), Vec3(TorchScale(st)));
}

RoomMeshes BuildShape(RoomShape shape, const RoomStyle& st) {
    RoomMeshes r;
    r.walls = std::make_shared<Mesh>("RoomWalls");
    r.lintels = std::make_shared<Mesh>("RoomLintels");
    r.sconces = std::make_shared<Mesh>("RoomSconces");
    r.glows = std::make_shared<Mesh>("RoomTorchGlows");
    r.band = std::make_shared<Mesh>("RoomGlyphBand");
    r.floor = std::make_shared<Mesh>("RoomFloor");
    r.ceiling = std::make_shared<Mesh>("RoomCeiling");
    const game::OpenSides o = game::BaseOpenings(shape);
    const float h = st.size * 0.5f, t = st.wallThickness, inner = h - t, door = st.doorWidth * 0.5f;
    const auto [bandLo, bandHi] = GlyphBandSpan(st);

    // Floor and ceiling cover the whole cell (under the walls too, so doorway floors meet).
    const Color white(1, 1, 1, 1);
    r.floor->AddQuad({-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}, {0, 1, 0}, white, {0, 0}, {st.size / 2, st.size / 2});
    r.ceiling->AddQuad({-h, st.height, -h}, {h, st.height, -h}, {h, st.height, h}, {-h, st.height, h}, {0, -1, 0}, white,
                       {0, 0}, {st.size / 4, st.size / 4});

    for (int side = 0; side < 4; ++side) {
        const float yaw = 90.0f * static_cast<float>(side);
        const Mat4 turn = glm::mat4_cast(engine::math::AngleAxis(yaw, engine::math::Up));
        Mesh wall, lintels, band;
        std::vector<std::pair<Vec3, Vec3>> boxes;
        bool hasLintel = false;
        // Built for the Up side (z = +h), then turned into place.
        const float zc = h - t * 0.5f;
        if (!o.Has(kClockwise[static_cast<size_t>(side)])) {
            boxes.push_back({{0, st.height * 0.5f, zc}, {st.size, st.height, t}});
        } else {
            const float pieceLen = h - door;
            boxes.push_back({{-(door + pieceLen * 0.5f), st.height * 0.5f, zc}, {pieceLen, st.height, t}});
            boxes.push_back({{door + pieceLen * 0.5f, st.height * 0.5f, zc}, {pieceLen, st.height, t}});
            const float lintel = st.height - st.doorHeight;
            boxes.push_back({{0, st.doorHeight + lintel * 0.5f, zc}, {st.doorWidth, lintel, t}});
            hasLintel = true;
            engine::VisibilityCell::Portal opening;
            opening.corners = {Vec3(-door, 0, h), Vec3(door, 0, h), Vec3(door, st.doorHeight, h), Vec3(-door, st.doorHeight, h)};
            for (Vec3& c : opening.corners) c = Vec3(turn * engine::Vec4(c, 1));
            r.doorways.push_back(opening);
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            const auto& [c, s] = boxes[i];
            // Lintels apart, so a view from above can leave them out and show the doorways.
            (hasLintel && i == 2 ? lintels : wall).AddBox(c, s, white, kBrickUvPerUnit);
            r.wallBoxes.push_back({Vec3(turn * engine::Vec4(c, 1)), side % 2 ? Vec3(s.z, s.y, s.x) : s});
        }
        // The band on the inner face, corner to corner, just in front of the stone.
        const float zf = inner - 0.01f;
        band.AddQuad({inner, bandLo, zf}, {-inner, bandLo, zf}, {-inner, bandHi, zf}, {inner, bandHi, zf}, {0, 0, -1}, white,
                     {0, 0}, {inner * 2 / ((bandHi - bandLo) * 8.0f), 1});
        r.walls->Append(wall, turn);
        r.lintels->Append(lintels, turn);
        r.band->Append(band, turn);
    }

    // Two torches: on closed walls where there are any, else beside the doorways.
    std::vector<std::pair<Vec3, float>> spots;
    for (Directions side : {Directions::Left, Directions::Right, Directions::Down, Directions::Up})
        if (!o.Has(side)) spots.push_back({{0, 0, 0}, YawOfSide(side)});
    const float beside = door + (h - door) * 0.5f;
    if (spots.size() < 2) {
        if (spots.empty()) spots.push_back({{-beside, 0, 0}, 0.0f});
        spots.push_back({{beside, 0, 0}, 180.0f});
    }
    spots.resize(2);
    for (auto& [offset, yaw] : spots) {
        const auto q = engine::math::AngleAxis(yaw, engine::math::Up);
        // At the wall's inner face, turned to look into the room (the torch faces its +z).
        const Vec3 local = Vec3(offset.x, st.doorHeight * 0.78f, inner);
        r.torches.push_back({q * local, yaw + 180.0f});
        AppendWallTorchFixtures(*r.sconces, *r.glows, TorchPlacement(q * local, yaw + 180.0f, st));
    }
    return r;
}

const RoomMeshes& ShapeMeshes(RoomShape shape, const RoomStyle& st) {
    static std::map<std::tuple<int, float, float, float, float, float>, RoomMeshes> cache;
    const auto key = std::make_tuple(static_cast<int>(shape), st.size, st.height, st.wallThickness, st.doorWidth, st.doorHeight);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, BuildShape(shape, st)).first;
    return it->second;
}

std::shared_ptr<Material> MakeMaterial(const char* name, std::shared_ptr<engine::Texture> tex, Color tint) {
    auto m = std::make_shared<Material>(name, engine::ShaderKind::Lit);
    m->texture = std::move(tex);
    m->SetColor(tint);
    return m;
}

// Present in a world whose view from above wants the overhead parts hidden, also in rooms that
// build their models later; it goes with the world's scene.
class OverheadHidden final : public engine::Component {};

// Each world's marker, so that building a room asks in constant time: searching the world for it
// once per room would make building a maze quadratic in its rooms. An entry reads empty once its
// marker is gone (shown again, or gone with its scene or world).
std::unordered_map<const engine::World*, engine::Ref<OverheadHidden>>& Markers() {
    static std::unordered_map<const engine::World*, engine::Ref<OverheadHidden>> markers;
    return markers;
}

OverheadHidden* MarkerOf(const engine::World& world) {
    auto it = Markers().find(&world);
    return it == Markers().end() ? nullptr : it->second.Get();
}

struct RoomMaterials {
    std::shared_ptr<Material> walls, band, floor, ceiling;
};

const RoomMaterials& Materials() {
    static const RoomMaterials m{MakeMaterial("Sandstone", BrickTexture(), Color(1, 1, 1, 1)),
                                 MakeMaterial("GlyphBand", GlyphBandTexture(), Color(1, 1, 1, 1)),
                                 MakeMaterial("FloorTiles", FloorTexture(), Color(1, 1, 1, 1)),
                                 MakeMaterial("Ceiling", CeilingTexture(), Color(1, 1, 1, 1))};
    return m;
}

} // namespace

SceneObject* BuildRoomShell(engine::World& world, engine::Transform* parent, RoomShape shape, const RoomStyle& style) {
    SceneObject* root = world.CreateObject("Look", parent);
    if (shape == RoomShape::Empty) return root;
    const RoomMeshes& meshes = ShapeMeshes(shape, style);
    const RoomMaterials& mats = Materials();
    const bool overheadHidden = MarkerOf(world) != nullptr;
    auto part = [&](const char* name, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& mat) {
        SceneObject* o = world.CreateObject(name, &root->transform());
        o->AddComponent<MeshRenderer>(mesh, mat);
        const std::string n = name;
        if (overheadHidden && (n == "Ceiling" || n == "Lintels" || n == "GlyphBand")) o->SetActive(false);
        return o;
    };
    SceneObject* walls = part("Walls", meshes.walls, mats.walls);
    if (!meshes.lintels->indices.empty()) part("Lintels", meshes.lintels, mats.walls);
    part("GlyphBand", meshes.band, mats.band);
    part("Floor", meshes.floor, mats.floor);
    part("Ceiling", meshes.ceiling, mats.ceiling);
    if (style.colliders) {
        for (const auto& [c, s] : meshes.wallBoxes) {
            auto& box = walls->AddComponent<engine::BoxCollider>();
            box.center = c;
            box.size = s;
        }
    }
    // The room as a visibility cell, seen into through its doorways; with the overhead parts hidden
    // it is open to the sky, and every room may show over its walls.
    auto& cell = root->AddComponent<engine::VisibilityCell>();
    cell.center = Vec3(0, style.height * 0.5f, 0);
    cell.size = Vec3(style.size, style.height, style.size);
    cell.portals = meshes.doorways;
    cell.SetEnabled(!overheadHidden);
    TorchStyle torch;
    // Light that fills its own room and only spills a little into the next.
    torch.range = style.size * 1.1f;
    torch.intensity = style.size < 6.0f ? 1.25f : 1.6f; // small rooms stand closer to their torches
    // The sconces and halos of both torches are drawn with the room's shared meshes; only the
    // flames and lights are objects of their own.
    part("Sconces", meshes.sconces, TorchBronzeMaterial());
    part("TorchGlows", meshes.glows, TorchGlowMaterial());
    for (const auto& [pos, yaw] : meshes.torches) {
        SceneObject* t = BuildWallTorchFlame(world, &root->transform(), torch);
        t->transform().SetLocalPosition(pos);
        t->transform().SetLocalRotation(engine::math::AngleAxis(yaw, engine::math::Up));
        t->transform().SetLocalScale(Vec3(TorchScale(style)));
    }
    return root;
}

SceneObject* BuildFloorMedallion(engine::World& world, engine::Transform* parent, const RoomStyle& style) {
    static std::weak_ptr<Mesh> meshCache;
    static std::weak_ptr<Material> matCache;
    auto mesh = meshCache.lock();
    if (!mesh) {
        mesh = std::make_shared<Mesh>("FloorMedallion");
        const float r = 0.5f;
        mesh->AddQuad({-r, 0.01f, -r}, {r, 0.01f, -r}, {r, 0.01f, r}, {-r, 0.01f, r}, {0, 1, 0}, Color(1, 1, 1, 1));
        meshCache = mesh;
    }
    auto mat = matCache.lock();
    if (!mat) {
        mat = std::make_shared<Material>("FloorMedallion", engine::ShaderKind::Lit);
        mat->texture = RingTexture();
        mat->transparent = true;
        mat->SetColor(Color(palette::Lapis.r, palette::Lapis.g, palette::Lapis.b, 0.75f));
        matCache = mat;
    }
    SceneObject* o = world.CreateObject("Medallion", parent);
    o->transform().SetLocalScale(Vec3(style.size * 0.3f, 1, style.size * 0.3f));
    o->AddComponent<MeshRenderer>(mesh, mat);
    return o;
}

void SetCeilingsVisible(engine::World& world, bool visible) {
    // Remembered for the rooms whose models are built later (rooms build them when they start).
    auto* marker = MarkerOf(world);
    if (!visible && !marker) Markers()[&world] = &world.CreateObject("OverheadHidden")->AddComponent<OverheadHidden>();
    if (visible && marker) world.DestroyImmediate(&marker->gameObject());
    world.ForEachObject([&](SceneObject& o) {
        const bool overhead = o.Name() == "Ceiling" || o.Name() == "Lintels" || o.Name() == "GlyphBand";
        if (overhead && o.Parent() && o.Parent()->Name() == "Look") o.SetActive(visible);
        if (auto* cell = o.Name() == "Look" ? o.GetComponent<engine::VisibilityCell>() : nullptr) cell->SetEnabled(visible);
    });
}

void ApplyTempleAtmosphere(engine::Renderer& renderer, engine::Camera* camera) {
    if (camera) camera->background = palette::Fog;
    auto& s = renderer.Settings();
    s.ambient = palette::Ambient;
    s.fog = true;
    s.fogColor = palette::Fog;
    s.fogStart = 5.0f;
    s.fogEnd = 26.0f;
    renderer.SetClearColor(palette::Fog);
}

} // namespace art
