#include "game/devicecamera/RayVisualizer.h"

#include "engine/app/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace game {

namespace {
constexpr float kRayWidth = 0.0025f;
// Near their common start the rays would merge into a solid disc: each is drawn from this far out.
constexpr float kRayStart = 1.2f;
// Rays that start in the eye are seen end-on, as points: the ring is drawn from a little below the
// eye, so the player sees each ray run out from their feet towards the horizon.
constexpr float kBelowEye = 0.35f;
} // namespace

Vec3 RayVisualizer::RayDirection(int degree, float y) {
    const float a = glm::radians(static_cast<float>(degree));
    return Vec3(std::cos(a), y, std::sin(a)) * RAY_LENGTH;
}

void RayVisualizer::Start() {
    if (!engine::Device::IsAuthoringTool() || !engine::Device::IsDev()) {
        gameObject().GetWorld().Destroy(this);
        return;
    }
    SceneObject* ring = gameObject().GetWorld().CreateObject("RayRing");
    m_ring = ring;
    m_mesh = std::make_shared<engine::Mesh>();
    m_mesh->dynamic = true;
    auto material = std::make_shared<engine::Material>("DebugRay", engine::ShaderKind::Unlit);
    material->SetColor(Color(1, 0, 0, 1));
    ring->AddComponent<engine::MeshRenderer>(m_mesh, material);
}

void RayVisualizer::LateUpdate() {
    engine::Camera* camera = engine::Camera::Main();
    SceneObject* ring = m_ring.Get();
    if (!camera || !ring) return;
    const Transform& eye = camera->transform();
    ring->transform().SetPosition(eye.Position() - Vec3(0, kBelowEye, 0));
    const float y = eye.Forward().y;
    if (std::abs(y - m_builtFor) > 1e-3f) Rebuild(y);
}

void RayVisualizer::Rebuild(float y) {
    m_builtFor = y;
    m_mesh->Clear();
    for (int i = 0; i < RAY_COUNT; ++i) {
        const Vec3 d = RayDirection(i, y);
        const Vec3 unit = glm::normalize(d);
        // A thin flat ribbon, seen from above.
        const Vec3 side = glm::normalize(glm::cross(unit, Vec3(0, 1, 0))) * kRayWidth;
        const Vec3 a = d * (kRayStart / RAY_LENGTH), b = d;
        const Vec3 normal = glm::normalize(glm::cross(side, unit));
        // Both faces, so the ray shows from above and below.
        m_mesh->AddQuad(a - side, a + side, b + side, b - side, normal, Color(1, 0, 0, 1));
        m_mesh->AddQuad(a + side, a - side, b - side, b + side, -normal, Color(1, 0, 0, 1));
    }
    m_mesh->MarkChanged();
}

void RayVisualizer::OnDestroy() {
    if (SceneObject* ring = m_ring.Get()) gameObject().GetWorld().Destroy(ring);
}

} // namespace game
