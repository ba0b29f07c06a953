/*
 * Builds view and projection matrices and converts points between world, viewport and screen. The
 * rendermath functions are pure matrix helpers; Camera feeds them its settings and placement
 * unless a custom matrix is set. Conversions go through the matrices in force, so they follow
 * custom ones, and through PixelRect(), which depends on the target size: SetTargetSize must be up
 * to date before aspect or screen points are read.
 */
#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {

namespace rendermath {

Mat4 Perspective(float fovDegrees, float aspect, float nearClip, float farClip) {
    // The clamps keep the matrix finite: a field of view of 0 or 180 degrees, a zero aspect, a
    // near plane at 0 or equal planes would break the divisions in it.
    fovDegrees = std::clamp(fovDegrees, 0.01f, 179.0f);
    aspect = std::max(aspect, 1e-4f);
    nearClip = std::max(nearClip, 1e-4f);
    farClip = std::max(farClip, nearClip * 1.001f);
    return glm::perspective(glm::radians(fovDegrees), aspect, nearClip, farClip);
}

Mat4 Orthographic(float size, float aspect, float nearClip, float farClip) {
    size = std::max(size, 1e-4f);
    // The near plane may be zero or negative here, as nothing is divided by depth; only far must
    // stay beyond near.
    farClip = std::max(farClip, nearClip + 1e-3f);
    return glm::ortho(-size * aspect, size * aspect, -size, size, nearClip, farClip);
}

Mat4 ViewMatrix(const Vec3& position, const Quat& rotation) {
    const Mat4 world = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
    // The object looks along its +z, GL's camera along -z, so z is flipped after the inverse: a
    // point 5 ahead of the camera gets view z = -5. The flip also reverses handedness, which
    // InvertsCulling() has to allow for.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(world);
}

void StereoViewports(const Rect& full, Rect& left, Rect& right) {
    left = {full.x, full.y, full.width * 0.5f, full.height};
    right = {full.x + full.width * 0.5f, full.y, full.width * 0.5f, full.height};
}

Mat4 EyeView(const Mat4& worldToCamera, float offset) {
    // Camera space has x to the right, so moving the eye right shifts the world left.
    return glm::translate(Mat4(1.0f), Vec3(-offset, 0, 0)) * worldToCamera;
}

// headToEye takes eye space to head space, so its inverse brings camera space into the eye's. A
// pure shift to the right gives the same result as the offset overload.
Mat4 EyeView(const Mat4& worldToCamera, const Mat4& headToEye) { return glm::inverse(headToEye) * worldToCamera; }

Mat4 WithClipPlanes(const Mat4& perspective, float nearClip, float farClip) {
    // Only the depth row of a GL perspective holds the planes: z' = a z + b with
    // a = −(f + n) / (f − n) and b = −2 f n / (f − n); the field of view is left as it is.
    nearClip = std::max(nearClip, 1e-4f);
    farClip = std::max(farClip, nearClip * 1.001f);
    Mat4 m = perspective;
    // glm indexes column first, so these are the z and constant terms of the depth row. With near
    // 1 and far 3 they are -2 and -3: view z = -1 gives -1, and z = -3 gives 3, which the divide
    // by w = 3 turns into 1.
    m[2][2] = -(farClip + nearClip) / (farClip - nearClip);
    m[3][2] = -2.0f * farClip * nearClip / (farClip - nearClip);
    return m;
}

} // namespace rendermath

Camera* Camera::Main() {
    if (!World::HasCurrent()) return nullptr;
    const auto& cams = RenderRegistry::For(World::Current()).cameras;
    Camera* best = nullptr;
    for (Camera* c : cams) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag(kMainTag)) return c;
        // The strict comparison keeps the first registered camera among equal depths. The search
        // goes on after a candidate is found, since a tagged camera further on still wins.
        if (!best || c->depth < best->depth) best = c;
    }
    return best;
}

void Camera::SetTargetSize(int width, int height) {
    m_targetWidth = std::max(1, width);
    m_targetHeight = std::max(1, height);
}

Rect Camera::PixelRect() const {
    const float w = static_cast<float>(m_targetWidth), h = static_cast<float>(m_targetHeight);
    const float x0 = std::clamp(viewport.x, 0.0f, 1.0f), y0 = std::clamp(viewport.y, 0.0f, 1.0f);
    // Both edges are clamped, not the size, so a viewport partly off the target is cut: x = -0.25
    // with width 0.5 on 1280 pixels leaves 0 to 320. One wholly outside ends up with zero size.
    const float x1 = std::clamp(viewport.x + viewport.width, 0.0f, 1.0f);
    const float y1 = std::clamp(viewport.y + viewport.height, 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // An empty viewport has no ratio; 1 avoids dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::NonCustomProjectionMatrix() const {
    return orthographic ? rendermath::Orthographic(orthographicSize, Aspect(), nearClip, farClip)
                        : rendermath::Perspective(fieldOfView, Aspect(), nearClip, farClip);
}

Mat4 Camera::ProjectionMatrix() const { return m_customProjection ? *m_customProjection : NonCustomProjectionMatrix(); }

Mat4 Camera::WorldToCameraMatrix() const {
    if (m_customView) return *m_customView;
    return rendermath::ViewMatrix(transform().Position(), transform().Rotation());
}

// A determinant's sign tells whether a matrix mirrors. The standard matrices already carry z
// flips, so the sign is compared with theirs rather than with zero; a mirrored projection combined
// with a mirrored view cancels out to false.
bool Camera::InvertsCulling() const {
    const float current = glm::determinant(ProjectionMatrix() * WorldToCameraMatrix());
    const float standard = glm::determinant(NonCustomProjectionMatrix() *
                                            rendermath::ViewMatrix(transform().Position(), transform().Rotation()));
    return (current > 0) != (standard > 0);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 viewPos = WorldToCameraMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = ProjectionMatrix() * viewPos;
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -viewPos.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ViewportToNdc(const Vec3& viewport) const { return {viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f, viewport.z}; }

Ray Camera::ViewportPointToRay(const Vec2& viewportPoint) const {
    // Unprojects the point on the near and far clip planes and joins the two, which serves
    // perspective, orthographic and custom matrices alike. The ray therefore starts on the near
    // plane, not at the eye.
    const Mat4 inv = glm::inverse(ProjectionMatrix() * WorldToCameraMatrix());
    const Vec3 ndc = ViewportToNdc(Vec3(viewportPoint, 0));
    Vec4 nearP = inv * Vec4(ndc.x, ndc.y, -1.0f, 1.0f);
    Vec4 farP = inv * Vec4(ndc.x, ndc.y, 1.0f, 1.0f);
    const Vec3 n = Vec3(nearP) / nearP.w, f = Vec3(farP) / farP.w;
    return {n, glm::normalize(f - n)};
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const Rect r = PixelRect();
    // An empty viewport falls back to its centre instead of dividing by zero.
    const Vec2 vp{r.width > 0 ? (screen.x - r.x) / r.width : 0.5f, r.height > 0 ? (screen.y - r.y) / r.height : 0.5f};
    return ViewportPointToRay(vp);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Ray ray = ScreenPointToRay(Vec2(screen));
    const Mat4 camToWorld = glm::inverse(WorldToCameraMatrix());
    const Vec3 eye = Vec3(camToWorld * Vec4(0, 0, 0, 1));
    const Vec3 forward = glm::normalize(Vec3(camToWorld * Vec4(0, 0, -1, 0)));
    // The point on the ray whose distance in front of the camera is screen.z.
    const float along = glm::dot(ray.direction, forward);
    const float start = glm::dot(ray.origin - eye, forward);
    // The ray starts at depth `start`, and each unit along it adds `along` of depth. At the view's
    // centre with near 0.1 and screen.z = 5, t is 4.9; towards the edges `along` shrinks and t
    // grows. A ray at right angles to forward never changes depth, so its origin is returned.
    const float t = std::abs(along) > 1e-6f ? (screen.z - start) / along : 0.0f;
    return ray.GetPoint(t);
}

} // namespace engine
