#pragma once
// A camera: perspective or orthographic, drawn in depth order into its viewport rectangle of the
// screen or into a render texture. Screen points are in pixels with the origin at the bottom left
// (as input positions are); z of a screen point is the distance in front of the camera.
//
// Matrices follow GL: the world-to-camera matrix looks down −z (the world's z is flipped), the
// projection maps to clip space. Either can be replaced (a mirrored view sets a projection with a
// negative scale); faces are then culled the other way round, so the mirrored picture stays solid.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>

namespace engine {

class RenderTexture;

struct Rect {
    float x = 0, y = 0, width = 1, height = 1;
    constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClear { Color, Depth, Nothing };

class Camera : public Component {
public:
    // The tag that marks the main camera.
    static constexpr const char* kMainTag = "Main Camera";
    // The enabled camera tagged kMainTag, else the enabled camera with the lowest depth; or null.
    static Camera* Main();

    float fieldOfView = 60.0f; // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height in world units
    float nearClip = 0.1f;
    float farClip = 200.0f;
    float depth = 0;                 // lower draws first
    Rect viewport{0, 0, 1, 1};       // normalised, origin bottom left
    CameraClear clear = CameraClear::Color;
    Color background{0.02f, 0.02f, 0.04f, 1};
    uint32_t cullingMask = 0xFFFFFFFFu; // bit n: draw objects on layer n
    bool useOcclusionCulling = true;    // leave out rooms not seen through doorways (VisibilityCell.h)
    std::shared_ptr<RenderTexture> targetTexture;

    // Hooks of each frame, in this order: before culling, before drawing, after drawing.
    Event<Camera&> onPreCull;
    Event<Camera&> onPreRender;
    Event<Camera&> onPostRender;

    // Size of what the camera draws into (the screen or its render texture), in pixels.
    void SetTargetSize(int width, int height);
    // Its viewport in pixels of the target.
    Rect PixelRect() const;
    float Aspect() const;

    Mat4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Mat4& m) { m_customProjection = m; }
    void ResetProjectionMatrix() { m_customProjection.reset(); }
    Mat4 NonCustomProjectionMatrix() const;
    Mat4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Mat4& m) { m_customView = m; }
    void ResetWorldToCameraMatrix() { m_customView.reset(); }
    // True when the matrices mirror the picture, so faces must be culled the other way round.
    bool InvertsCulling() const;

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const;
    Ray ViewportPointToRay(const Vec2& viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 ViewportToNdc(const Vec3& viewport) const;
    std::optional<Mat4> m_customProjection;
    std::optional<Mat4> m_customView;
    int m_targetWidth = 1280;
    int m_targetHeight = 720;
};

namespace rendermath {
// The GL projection for a camera's settings.
Mat4 Perspective(float fovDegrees, float aspect, float nearClip, float farClip);
Mat4 Orthographic(float size, float aspect, float nearClip, float farClip);
// World-to-camera of a placement (position, rotation): GL's camera space, looking down −z.
Mat4 ViewMatrix(const Vec3& position, const Quat& rotation);
// The two eyes of the head-mounted viewer: left and right halves of `full` (pixels).
void StereoViewports(const Rect& full, Rect& left, Rect& right);
// A world-to-camera matrix moved sideways by `offset` along the camera's own right axis.
Mat4 EyeView(const Mat4& worldToCamera, float offset);
// A world-to-camera matrix seen from an eye placed at `headToEye` in the camera's own space (a
// headset's eye pose relative to its head, in GL's camera space): the eye's offset and any turn.
Mat4 EyeView(const Mat4& worldToCamera, const Mat4& headToEye);
// A perspective projection from elsewhere (a headset's field of view, asymmetric as it may be)
// with the camera's own near and far planes, so what the camera clips and fogs stays the same.
Mat4 WithClipPlanes(const Mat4& perspective, float nearClip, float farClip);
} // namespace rendermath

} // namespace engine
