// The camera's conversions between the world, the screen and rays, and the eyes of the viewer.
#include "TestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

class CameraMath : public ::testing::Test {
protected:
    testing_support::HeadlessWorld hw;
    Camera& Make(const Vec3& pos, const Vec3& euler) {
        auto* o = hw.world().CreateObject("Cam");
        o->transform().SetPosition(pos);
        o->transform().SetEulerAngles(euler);
        auto& c = o->AddComponent<Camera>();
        c.SetTargetSize(1280, 720);
        return c;
    }
};

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraMath, PointAheadLandsInTheCentreAtItsDistance) {
    Camera& c = Make({1, 2, 3}, {0, 0, 0});
    ExpectNear(c.WorldToScreenPoint({1, 2, 13}), {640, 360, 10});
}

TEST_F(CameraMath, WorldAxesMapToScreenDirections) {
    // Left-handed, y up: +x is to the right of a camera looking along +z, +y above.
    Camera& c = Make({0, 0, 0}, {0, 0, 0});
    const Vec3 right = c.WorldToScreenPoint({1, 0, 5}), up = c.WorldToScreenPoint({0, 1, 5});
    EXPECT_GT(right.x, 640);
    EXPECT_NEAR(right.y, 360, 1e-3);
    EXPECT_GT(up.y, 360);
    // A positive yaw of 90 turns the camera to look along +x.
    Camera& turned = Make({0, 0, 0}, {0, 90, 0});
    ExpectNear(turned.WorldToScreenPoint({7, 0, 0}), {640, 360, 7});
}

TEST_F(CameraMath, TopOfTheFieldOfViewIsTheTopEdge) {
    Camera& c = Make({0, 0, 0}, {0, 0, 0});
    c.fieldOfView = 90; // tan(45°) = 1: a point 1 up at distance 1 sits on the top edge
    EXPECT_NEAR(c.WorldToScreenPoint({0, 1, 1}).y, 720, 1e-2);
    c.orthographic = true;
    c.orthographicSize = 2;
    EXPECT_NEAR(c.WorldToScreenPoint({0, 2, 30}).y, 720, 1e-2);
    EXPECT_NEAR(c.WorldToScreenPoint({2 * 1280.0f / 720.0f, 0, 30}).x, 1280, 1e-2);
}

TEST_F(CameraMath, ScreenRaysAndPointsInvertWorldToScreen) {
    for (bool ortho : {false, true}) {
        Camera& c = Make({3, 1, -2}, {10, 35, 0});
        c.orthographic = ortho;
        const Vec3 world{6, 2.5f, 4};
        const Vec3 screen = c.WorldToScreenPoint(world);
        const engine::Ray ray = c.ScreenPointToRay(Vec2(screen));
        // The ray passes through the point.
        const Vec3 toPoint = world - ray.origin;
        const float along = glm::dot(toPoint, ray.direction);
        ExpectNear(ray.GetPoint(along), world);
        ExpectNear(c.ScreenToWorldPoint(screen), world);
    }
}

TEST_F(CameraMath, ViewportRectangleOffsetsScreenPoints) {
    Camera& c = Make({0, 0, 0}, {0, 0, 0});
    c.viewport = {0.5f, 0, 0.5f, 0.5f}; // bottom-right quarter
    ExpectNear(c.WorldToScreenPoint({0, 0, 4}), {960, 180, 4});
    EXPECT_FLOAT_EQ(c.Aspect(), 1280.0f / 720.0f);
}

TEST_F(CameraMath, MirroredProjectionFlipsXAndInvertsCulling) {
    Camera& c = Make({0, 0, 0}, {0, 0, 0});
    EXPECT_FALSE(c.InvertsCulling());
    const Vec3 before = c.WorldToScreenPoint({1, 0.5f, 5});
    c.SetProjectionMatrix(c.ProjectionMatrix() * glm::scale(engine::Mat4(1.0f), Vec3(-1, 1, 1)));
    EXPECT_TRUE(c.InvertsCulling());
    const Vec3 after = c.WorldToScreenPoint({1, 0.5f, 5});
    EXPECT_NEAR(after.x, 1280 - before.x, 1e-2);
    EXPECT_NEAR(after.y, before.y, 1e-2);
    c.ResetProjectionMatrix();
    EXPECT_FALSE(c.InvertsCulling());
}

TEST_F(CameraMath, MainCameraIsTheTaggedOneElseTheLowestDepth) {
    Camera& a = Make({0, 0, 0}, {0, 0, 0});
    Camera& b = Make({0, 0, 0}, {0, 0, 0});
    a.depth = 2;
    b.depth = 1;
    EXPECT_EQ(Camera::Main(), &b);
    a.gameObject().SetTag(Camera::kMainTag);
    EXPECT_EQ(Camera::Main(), &a);
    a.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &b);
}

TEST(Stereo, EyesSplitTheViewportAndSitApart) {
    engine::Rect l, r;
    engine::rendermath::StereoViewports({0, 0, 1280, 720}, l, r);
    EXPECT_EQ(l, (engine::Rect{0, 0, 640, 720}));
    EXPECT_EQ(r, (engine::Rect{640, 0, 640, 720}));
    // The right eye sees a point straight ahead of the rig a little to its left.
    const engine::Mat4 view = engine::rendermath::ViewMatrix({0, 0, 0}, engine::math::Identity());
    const engine::Vec4 p = engine::rendermath::EyeView(view, 0.032f) * engine::Vec4(0, 0, 5, 1);
    EXPECT_NEAR(p.x, -0.032f, 1e-6);
    EXPECT_NEAR(p.z, -5, 1e-6);
}

// A headset's eye: its pose relative to the head moves the view as the side-by-side offset does,
// and its own (asymmetric) field of view keeps the camera's near and far planes.
TEST(Stereo, AHeadsetsEyeKeepsItsFieldOfViewAndTheCamerasClipPlanes) {
    using engine::Mat4;
    using engine::Vec4;
    const Mat4 view = engine::rendermath::ViewMatrix({0, 0, 0}, engine::math::Identity());
    const Mat4 rightEye = glm::translate(Mat4(1.0f), Vec3(0.032f, 0, 0));
    const Vec4 p(0.5f, 0.2f, 5, 1);
    EXPECT_LT(glm::length(engine::rendermath::EyeView(view, rightEye) * p - engine::rendermath::EyeView(view, 0.032f) * p),
              1e-6f);

    const Mat4 headset = glm::frustum(-0.06f, 0.04f, -0.05f, 0.05f, 0.1f, 1000.0f);
    const Mat4 fitted = engine::rendermath::WithClipPlanes(headset, 0.3f, 50.0f);
    auto ndc = [](const Mat4& m, const Vec4& eyeSpace) {
        const Vec4 c = m * eyeSpace;
        return Vec3(c) / c.w;
    };
    for (const float depth : {0.3f, 2.0f, 50.0f}) {
        const Vec4 q(0.2f * depth, -0.1f * depth, -depth, 1);
        EXPECT_NEAR(ndc(fitted, q).x, ndc(headset, q).x, 1e-5f) << depth;
        EXPECT_NEAR(ndc(fitted, q).y, ndc(headset, q).y, 1e-5f) << depth;
    }
    EXPECT_NEAR(ndc(fitted, Vec4(0, 0, -0.3f, 1)).z, -1.0f, 1e-4f);
    EXPECT_NEAR(ndc(fitted, Vec4(0, 0, -50.0f, 1)).z, 1.0f, 1e-4f);
}

} // namespace
