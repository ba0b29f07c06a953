/*
 * Assembles torches under one root object: a bronze body, a flame, a halo and a point light. The
 * builders end in AddFlameAndLight, which also puts a TorchFlicker on the root; its Update then
 * drives the light's strength and the flame's size from one wave. Meshes and materials are cached
 * behind weak pointers, so torches alive together can share them without the cache keeping them
 * alive. BuildWallTorchFlame leaves out sconce and halo, which AppendWallTorchFixtures can merge
 * into larger meshes instead.
 */
#include "art/Torch.h"

#include "art/Palette.h"
#include "art/Shapes.h"
#include "art/Textures.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <memory>

namespace art {
namespace {

using engine::Material;
using engine::Mesh;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Vec3;

std::shared_ptr<Mesh> SconceMesh() {
    static std::weak_ptr<Mesh> cache;
    if (auto m = cache.lock()) return m;
    auto m = std::make_shared<Mesh>("Sconce");
    // The wall is the plane z = 0 and the room lies towards +z: the plate fills z from 0 to 0.1,
    // and the arm runs from inside it to under the bowl.
    shapes::Box(*m, {0, -0.1f, 0.05f}, {0.3f, 0.7f, 0.1f}, palette::Bronze);         // the back plate
    shapes::Box(*m, {0, -0.12f, 0.22f}, {0.09f, 0.09f, 0.34f}, palette::Bronze);     // the arm
    shapes::Cylinder(*m, {0, -0.08f, 0.38f}, 0.07f, 0.2f, 0.2f, 10, palette::Bronze); // the bowl
    cache = m;
    return m;
}

std::shared_ptr<Mesh> FlameMesh() {
    static std::weak_ptr<Mesh> cache;
    if (auto m = cache.lock()) return m;
    auto m = std::make_shared<Mesh>("Flame");
    const float w = 0.26f, h = 0.75f;
    // Two upright quads crossing at right angles, so the flame has width from every side. They
    // start at y = 0, so scaling stretches them up from the bowl.
    m->AddQuad({-w, 0, 0}, {w, 0, 0}, {w, h, 0}, {-w, h, 0}, {0, 0, -1}, engine::Color(1, 1, 1, 1));
    m->AddQuad({0, 0, -w}, {0, 0, w}, {0, h, w}, {0, h, -w}, {-1, 0, 0}, engine::Color(1, 1, 1, 1));
    cache = m;
    return m;
}

std::shared_ptr<Material> FlameMaterial() {
    static std::weak_ptr<Material> cache;
    if (auto m = cache.lock()) return m;
    auto m = std::make_shared<Material>("Flame", engine::ShaderKind::Additive);
    m->texture = FlameTexture();
    m->doubleSided = true;
    m->SetColor(engine::Color(1, 0.9f, 0.75f, 1));
    cache = m;
    return m;
}

std::shared_ptr<Material> BronzeMaterial() {
    static std::weak_ptr<Material> cache;
    if (auto m = cache.lock()) return m;
    // No colour is set, as the bronze comes from the mesh's vertices.
    auto m = std::make_shared<Material>("Bronze", engine::ShaderKind::Lit);
    cache = m;
    return m;
}

// A soft halo round the flame, flat against the wall, so the torch reads from across the room.
std::shared_ptr<Mesh> GlowMesh() {
    static std::weak_ptr<Mesh> cache;
    if (auto m = cache.lock()) return m;
    auto m = std::make_shared<Mesh>("TorchGlow");
    const float r = 0.7f;
    m->AddQuad({-r, -r, 0}, {r, -r, 0}, {r, r, 0}, {-r, r, 0}, {0, 0, 1}, engine::Color(1, 0.7f, 0.4f, 0.55f));
    cache = m;
    return m;
}

std::shared_ptr<Material> GlowMaterial() {
    static std::weak_ptr<Material> cache;
    if (auto m = cache.lock()) return m;
    auto m = std::make_shared<Material>("TorchGlow", engine::ShaderKind::Additive);
    m->texture = engine::SoftDotTexture();
    m->doubleSided = true;
    cache = m;
    return m;
}

const Vec3 kWallFlameAt{0, 0.1f, 0.38f};
// Measured from the flame: on a wall torch the halo lands at z = 0.18, in front of the back plate
// and behind the flame's middle.
const Vec3 kGlowOffset{0, 0.3f, -0.2f};

SceneObject* AddFlameAndLight(engine::World& world, SceneObject* root, const Vec3& at, const TorchStyle& style, bool withGlow) {
    if (withGlow) {
        SceneObject* glow = world.CreateObject("Glow", &root->transform());
        glow->transform().SetLocalPosition(at + kGlowOffset);
        glow->AddComponent<MeshRenderer>(GlowMesh(), GlowMaterial());
    }
    SceneObject* flame = world.CreateObject("Flame", &root->transform());
    flame->transform().SetLocalPosition(at);
    flame->AddComponent<MeshRenderer>(FlameMesh(), FlameMaterial());
    SceneObject* lightObj = world.CreateObject("Light", &root->transform());
    // The light sits a little in front of the flame so the wall behind catches it evenly.
    lightObj->transform().SetLocalPosition(at + Vec3(0, 0.25f, 0.35f));
    auto& light = lightObj->AddComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.color = palette::TorchLight;
    light.range = style.range;
    light.intensity = style.intensity;
    // The flicker sits on the root and reaches the light and flame through its fields. The halo
    // isn't handed over, so it glows steadily.
    auto& flicker = root->AddComponent<TorchFlicker>();
    flicker.light = &light;
    flicker.flame = flame;
    flicker.baseIntensity = style.intensity;
    return root;
}

} // namespace

float TorchFlicker::Flicker(float t, float p) {
    // Three sines of unrelated speeds hide the repeat. Their heights add up to 0.13, so the result
    // stays between 0.82 and 1.08.
    const float f = 0.95f + 0.06f * std::sin(t * 7.3f + p) + 0.04f * std::sin(t * 13.7f + p * 2.1f) +
                    0.03f * std::sin(t * 23.1f + p * 3.7f);
    return f;
}

void TorchFlicker::Start() {
    const Vec3 p = transform().Position();
    // Derives the phase from the position, so the torch must be in place before Start. At (1, 2,
    // 0) the sum is 21.27, which leaves 2.42 after three full turns.
    phase = std::fmod(std::abs(p.x * 12.9898f + p.y * 4.1414f + p.z * 78.233f), 6.2831853f);
}

void TorchFlicker::Update() {
    const auto t = static_cast<float>(gameObject().GetWorld().GetTime().time);
    const float f = Flicker(t, phase);
    if (auto* l = light.Get()) l->intensity = baseIntensity * f;
    // Height moves more than width: f from 0.82 to 1.08 scales y from about 0.82 to 1.14, but x
    // only from 0.80 to 1.00.
    if (auto* fl = flame.Get()) fl->transform().SetLocalScale(Vec3(0.9f + (f - 0.95f) * 0.8f, 0.8f + (f - 0.8f) * 1.2f, 1));
}

SceneObject* BuildWallTorch(engine::World& world, engine::Transform* parent, const TorchStyle& style) {
    SceneObject* root = world.CreateObject("Torch", parent);
    SceneObject* sconce = world.CreateObject("Sconce", &root->transform());
    sconce->AddComponent<MeshRenderer>(SconceMesh(), BronzeMaterial());
    return AddFlameAndLight(world, root, kWallFlameAt, style, true);
}

SceneObject* BuildWallTorchFlame(engine::World& world, engine::Transform* parent, const TorchStyle& style) {
    return AddFlameAndLight(world, world.CreateObject("Torch", parent), kWallFlameAt, style, false);
}

void AppendWallTorchFixtures(Mesh& sconces, Mesh& glows, const engine::Mat4& placement) {
    sconces.Append(*SconceMesh(), placement);
    // The offset is applied first, in the torch's own space, then the placement. That placement
    // must match the root of the BuildWallTorchFlame torch, or halo and flame drift apart.
    glows.Append(*GlowMesh(), placement * glm::translate(engine::Mat4(1.0f), kWallFlameAt + kGlowOffset));
}

std::shared_ptr<Material> TorchBronzeMaterial() { return BronzeMaterial(); }
std::shared_ptr<Material> TorchGlowMaterial() { return GlowMaterial(); }

SceneObject* BuildStandingTorch(engine::World& world, engine::Transform* parent) {
    static std::weak_ptr<Mesh> cache;
    auto mesh = cache.lock();
    if (!mesh) {
        mesh = std::make_shared<Mesh>("StandingTorch");
        shapes::Cylinder(*mesh, {0, 0, 0}, 0.22f, 0.18f, 0.08f, 10, palette::Bronze);
        shapes::Cylinder(*mesh, {0, 0.08f, 0}, 0.05f, 0.04f, 1.3f, 8, palette::Bronze);
        shapes::Cylinder(*mesh, {0, 1.38f, 0}, 0.07f, 0.2f, 0.18f, 10, palette::Bronze);
        cache = mesh;
    }
    SceneObject* root = world.CreateObject("StandingTorch", parent);
    SceneObject* body = world.CreateObject("Body", &root->transform());
    body->AddComponent<MeshRenderer>(mesh, BronzeMaterial());
    TorchStyle style;
    style.range = 5.5f;
    style.intensity = 1.0f;
    // The bowl spans y from 1.38 to 1.56, so the flame starts just below its rim.
    return AddFlameAndLight(world, root, Vec3(0, 1.5f, 0), style, true);
}

} // namespace art
