// The device camera: a real gyroscope's attitude in the view's frame, and the camera that follows it.
#include "TestSupport.h"

#include "engine/app/Device.h"
#include "engine/input/DeviceAttitude.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/devicecamera/CameraFacingBillboard.h"
#include "game/devicecamera/CameraViewFlipper.h"
#include "game/devicecamera/DragMover.h"
#include "game/devicecamera/GyroCamera.h"
#include "game/devicecamera/GyroSimulator.h"
#include "game/devicecamera/RotationObject.h"
#include "game/devicecamera/UIWorldSpaceAdjuster.h"
#include "game/foundation/SceneTypes.h"

#include <gtest/gtest.h>

using namespace engine;
namespace da = engine::deviceattitude;

namespace {

// Checks how an attitude turns into a view direction and how components move objects and cameras.
// The first tests are pure quaternion arithmetic: an attitude from Upright, Integrate,
// FromOrientation or FromHeadOrientation is compared directly or passed through ToView, and
// Forward reduces the result to where +z ends up. The rest run components in a fresh headless
// world, where input is scripted by frame number and takes effect as Step reaches that frame. A
// forward direction says nothing about roll, so where roll matters an up vector or the whole
// quaternion is compared too.
Vec3 Forward(const Quat& view) { return view * Vec3(0, 0, 1); }

// In the view's frame x is right, y up and z ahead, so a turn to the left must end at negative x
// although the device turned by a positive angle. Integrate is given a rate and a time: 30 degrees
// a second over 1 s is a turn of 30 degrees.
TEST(DeviceAttitudeTest, TheDevicesRightHandedAttitudeBecomesTheViewsOwn) {
    const Quat upright = da::Upright();
    // About the device's own y (up its screen), the way a player turns round holding it upright.
    const Quat turnedLeft = da::Integrate(upright, Vec3(0, glm::radians(30.0f), 0), 1.0f);
    const Quat turnedRight = da::Integrate(upright, Vec3(0, glm::radians(-30.0f), 0), 1.0f);
    // About the device's x: the top tips back, the view rises.
    const Quat tippedUp = da::Integrate(upright, Vec3(glm::radians(20.0f), 0, 0), 1.0f);
    struct Case {
        const char* pose;
        Quat device;
        Vec3 forward;
    };
    // Turning left by 30 degrees gives (-0.5, 0, 0.866) and tipping up by 20 gives (0, 0.342,
    // 0.940).
    const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2, s20 = std::sin(glm::radians(20.0f)), c20 = std::cos(glm::radians(20.0f));
    for (const Case& c : {Case{"upright: the horizon ahead", upright, {0, 0, 1}},
                          Case{"lying flat, screen up: the floor", Quat(1, 0, 0, 0), {0, -1, 0}},
                          Case{"upright, turned left", turnedLeft, {-s30, 0, c30}},
                          Case{"upright, turned right", turnedRight, {s30, 0, c30}},
                          Case{"upright, tipped up", tippedUp, {0, s20, c20}}}) {
        const Vec3 f = Forward(da::ToView(c.device));
        EXPECT_LT(glm::length(f - c.forward), 1e-4f) << c.pose << ": " << f.x << " " << f.y << " " << f.z;
    }
    // Held upright, the view is level: no roll.
    EXPECT_LT(glm::length(da::ToView(upright) * Vec3(0, 1, 0) - Vec3(0, 1, 0)), 1e-4f);
}

TEST(DeviceAttitudeTest, OrientationAnglesGiveTheAttitudeTheGyroscopeWouldHaveReached) {
    const Quat upright = da::Upright();
    struct Case {
        const char* pose;
        float alpha, beta, gamma, screenAngle;
        Quat expected;
    };
    // Angles are in degrees. With the other angles at 0, beta is the tilt up from lying flat, so
    // 90 is upright and 110 is upright plus the 20 degrees of the tipped case.
    for (const Case& c : {
             Case{"lying flat, screen up", 0, 0, 0, 0, Quat(1, 0, 0, 0)},
             Case{"upright", 0, 90, 0, 0, upright},
             Case{"upright, turned left", 30, 90, 0, 0, da::Integrate(upright, Vec3(0, glm::radians(30.0f), 0), 1)},
             Case{"upright, tipped up", 0, 110, 0, 0, da::Integrate(upright, Vec3(glm::radians(20.0f), 0, 0), 1)},
             // Landscape, the top of the phone on the left: its screen looks where portrait's does.
             Case{"upright in landscape", 90, 0, -90, 90, upright},
         }) {
        const Quat got = da::FromOrientation(c.alpha, c.beta, c.gamma, c.screenAngle);
        // q and -q are the same rotation, hence the absolute value. The dot product is the cosine
        // of half the angle between the two, so 1 - 1e-5 lets them differ by about half a degree.
        EXPECT_GT(std::abs(glm::dot(got, c.expected)), 1 - 1e-5f) << c.pose;
    }
}

// A headset's head orientation (GL camera frame, y up, −z the session's first forward) is the
// attitude a phone held the same way reports, so the gaze follows a headset as it follows a phone.
TEST(DeviceAttitudeTest, AHeadsetsHeadIsThePhonesAttitudeHeldTheSameWay) {
    // In a right-handed frame that looks along -z, a positive turn about y swings the gaze to the
    // left, one about x lifts it, and one about z tips the top of the head to the left.
    const Vec3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    struct Case {
        const char* pose;
        Quat head;
        float alpha, beta, gamma, screenAngle;
        Vec3 forward; // where the view looks
    };
    const float s30 = std::sin(glm::radians(30.0f)), c30 = std::cos(glm::radians(30.0f));
    const float s20 = std::sin(glm::radians(20.0f)), c20 = std::cos(glm::radians(20.0f));
    for (const Case& c : {Case{"straight ahead", Quat(1, 0, 0, 0), 0, 90, 0, 0, {0, 0, 1}},
                          Case{"turned left", glm::angleAxis(glm::radians(30.0f), y), 30, 90, 0, 0, {-s30, 0, c30}},
                          Case{"looking up", glm::angleAxis(glm::radians(20.0f), x), 0, 110, 0, 0, {0, s20, c20}},
                          // The head tilted to the left shows what a phone turned the other way shows.
                          Case{"head tilted", glm::angleAxis(glm::radians(15.0f), z), 0, 90, 0, -15, {0, 0, 1}}}) {
        const Quat got = da::FromHeadOrientation(c.head);
        EXPECT_GT(std::abs(glm::dot(got, da::FromOrientation(c.alpha, c.beta, c.gamma, c.screenAngle))), 1 - 1e-5f)
            << c.pose;
        // The tilted head looks straight ahead like the first case, so this check cannot tell them
        // apart; the roll is covered by the quaternion comparison above.
        EXPECT_LT(glm::length(Forward(da::ToView(got)) - c.forward), 1e-4f) << c.pose;
    }
}

class GyroCameraTest : public ::testing::Test {
protected:
    // Builds the camera without stepping, so the flag is in place, and a test can still set a
    // rotation, before the component's first frame.
    game::GyroCamera& MakeCamera(bool disableAfterStart) {
        SceneObject* cam = hw.world().CreateObject("Main Camera");
        auto& gyro = cam->AddComponent<game::GyroCamera>();
        gyro.m_isDisableAfterStart = disableAfterStart;
        return gyro;
    }
    testing_support::HeadlessWorld hw;
};

TEST_F(GyroCameraTest, TheInputsAttitudeIsTheCamerasLocalRotationWhileEnabled) {
    hw.script().Attitude(1, Vec3(10, 40, 0));
    auto& gyro = MakeCamera(false);
    hw.Step(2);
    EXPECT_TRUE(gyro.IsSupported());
    EXPECT_LT(glm::length(Forward(gyro.transform().LocalRotation()) - Forward(math::Euler(10, 40, 0))), 1e-5f);
}

TEST_F(GyroCameraTest, ItSwitchesItselfOffAfterStartUnlessToldToStay) {
    hw.script().Attitude(1, Vec3(0, 90, 0));
    auto& gyro = MakeCamera(true);
    hw.Step(2);
    EXPECT_FALSE(gyro.Enabled());
    // The attitude of 90 degrees was scripted for frame 1, yet the camera still looks along +z:
    // starting up must not copy it. One enabled frame is then enough to bring the view to +x.
    EXPECT_LT(glm::length(Forward(gyro.transform().LocalRotation()) - Vec3(0, 0, 1)), 1e-5f);
    gyro.SetEnabled(true); // as the scenes do when the camera should follow the device
    hw.Step();
    EXPECT_LT(glm::length(Forward(gyro.transform().LocalRotation()) - Vec3(1, 0, 0)), 1e-5f);
}

TEST_F(GyroCameraTest, WithoutAGyroscopeTheCameraKeepsItsRotationUntilOneReports) {
    auto& gyro = MakeCamera(false);
    gyro.transform().SetLocalEulerAngles(Vec3(0, 30, 0));
    hw.Step(3);
    EXPECT_FALSE(gyro.IsSupported());
    EXPECT_LT(glm::length(Forward(gyro.transform().LocalRotation()) - Forward(math::Euler(0, 30, 0))), 1e-5f);
    // A gyroscope that appears later (a gamepad plugged in, a script's first attitude) is followed.
    hw.script().Attitude(5, Vec3(0, -90, 0));
    // Three steps are done, so two more reach scripted frame 5. Support has to be noticed while
    // running, not just at the start. A yaw of -90 looks along -x.
    hw.Step(2);
    EXPECT_TRUE(gyro.IsSupported());
    EXPECT_LT(glm::length(Forward(gyro.transform().LocalRotation()) - Vec3(-1, 0, 0)), 1e-5f);
}

TEST(GyroSimulatorTest, WhileDevelopingALeftDragTurnsTheMainCameraInTheGameScene) {
    for (bool dev : {false, true}) {
        testing_support::HeadlessWorld hw;
        Device::SetDev(dev);
        // The simulator is built inside a registered scene, because the behaviour is tied to the
        // game scene being the loaded one.
        hw.world().RegisterScene(static_cast<int>(game::SceneTypes::Game), "Game", [&hw](Scene&) {
            SceneObject* cam = hw.world().CreateObject("Main Camera");
            cam->SetTag(Camera::kMainTag);
            cam->AddComponent<Camera>();
            cam->AddComponent<game::GyroSimulator>();
        });
        hw.world().LoadSceneNow(static_cast<int>(game::SceneTypes::Game));
        // The left button held (finger 0 is the mouse's), the mouse moves 40 pixels right.
        hw.script().Mouse(1, Vec2(100, 100)).TouchDown(2, Vec2(100, 100)).Mouse(3, Vec2(140, 100)).TouchUp(4);
        hw.Step(5);
        const float yaw = Camera::Main()->transform().LocalEulerAngles().y;
        EXPECT_NEAR(yaw, dev ? 20.0f : 0.0f, 1e-3f) << "half a degree per pixel, only with --dev";
        Device::SetDev(false);
    }
}

TEST(DragMoverTest, OneFingerSlidesTheObjectTwoFingersDoNot) {
    testing_support::HeadlessWorld hw;
    auto& mover = hw.world().CreateObject("moved")->AddComponent<game::DragMover>();
    hw.script().TouchDown(2, Vec2(100, 100)).TouchMove(3, Vec2(130, 90)).TouchUp(4);
    // Both fingers move 60 pixels the same way, so following either one, or their middle, would
    // shift the object and fail the last check.
    hw.script().TouchDown(10, Vec2(100, 100), 0).TouchDown(10, Vec2(300, 100), 1);
    hw.script().TouchMove(11, Vec2(160, 100), 0).TouchMove(11, Vec2(360, 100), 1);
    hw.Step(4);
    const Vec3 afterOne = mover.transform().Position();
    // m_speed is per second, so one frame at 60 Hz applies a sixtieth of it per pixel. The object
    // moves against the finger: a finger delta of (30, -10) becomes (-30, 10) times the step.
    const float step = mover.m_speed / 60.0f;
    EXPECT_LT(glm::length(afterOne - Vec3(-step * 30, step * 10, 0)), 1e-5f);
    hw.Step(10);
    EXPECT_LT(glm::length(mover.transform().Position() - afterOne), 1e-6f);
}

TEST(CameraFollowersTest, BillboardFacesTheCamerasWayFlipperMirrorsAndRotationSpinsPerFrame) {
    testing_support::HeadlessWorld hw;
    SceneObject* cam = hw.world().CreateObject("Main Camera");
    cam->SetTag(Camera::kMainTag);
    auto& camera = cam->AddComponent<Camera>();
    cam->transform().SetLocalEulerAngles(Vec3(20, 130, 0));
    auto& board = hw.world().CreateObject("label")->AddComponent<game::CameraFacingBillboard>();
    board.transform().SetPosition(Vec3(3, 1, -2));
    hw.world().CreateObject("mirror")->AddComponent<game::CameraViewFlipper>();
    auto& spin = hw.world().CreateObject("spinner")->AddComponent<game::RotationObject>();
    spin.m_rotation = Vec3(0, 3, 0);
    hw.Step(10);
    // The board takes over the camera's direction and does not aim at its position; standing off
    // to the side at (3, 1, -2), an aimed board would point elsewhere.
    EXPECT_LT(glm::length(board.transform().Forward() - cam->transform().Forward()), 1e-4f);
    EXPECT_LT(glm::length(board.transform().Up() - cam->transform().Up()), 1e-4f);
    EXPECT_NEAR(spin.transform().LocalEulerAngles().y, 30, 1e-3) << "3 degrees a frame, whatever the frame time";
    // The renderer's pre-cull hook mirrors the projection every frame.
    EXPECT_TRUE(camera.InvertsCulling()) << "the mirrored picture culls the other faces";
    // A point 5 ahead and 1 to the right. The viewport runs from 0 to 1 with its centre at 0.5, so
    // a plain projection would put it above 0.5 and the mirrored one below.
    const Vec3 right = camera.WorldToViewportPoint(cam->transform().Position() + cam->transform().Forward() * 5.0f +
                                                   cam->transform().Right());
    EXPECT_LT(right.x, 0.5f) << "what stands to the right is shown on the left";
}

TEST(UIWorldSpaceAdjusterTest, TheElementSitsAtTheFollowedPointLessAQuarterOfTheRootPlusTheOffset) {
    testing_support::HeadlessWorld hw;
    SceneObject* cam = hw.world().CreateObject("Main Camera");
    cam->SetTag(Camera::kMainTag);
    auto& camera = cam->AddComponent<Camera>();
    SceneObject* root = hw.world().CreateObject("UIRoot");
    auto& rootRect = root->AddComponent<RectTransform>();
    rootRect.SetSizeDelta(Vec2(1280, 720));
    auto& label = hw.world().CreateObject("Label", &root->transform())->AddComponent<RectTransform>();
    auto& adjuster = label.gameObject().AddComponent<game::UIWorldSpaceAdjuster>();
    SceneObject* target = hw.world().CreateObject("Target");
    target->transform().SetPosition(Vec3(0, 0, 10)); // straight ahead: the screen's centre (640, 360)
    adjuster.Setup(target, &rootRect, Vec2(5, -8));
    hw.Step(2);
    const Vec3 screen = camera.WorldToScreenPoint(target->transform().Position());
    // Confirms the premise first: want is worked out from the centre (640, 360) and comes to (325,
    // 172).
    ASSERT_LT(glm::length(Vec2(screen.x, screen.y) - Vec2(640, 360)), 1e-3f);
    const Vec2 want(640 - 320 + 5, 360 - 180 - 8); // less a quarter of the root (not a half)
    EXPECT_LT(glm::length(label.AnchoredPosition() - want), 1e-3f);
    // Following nothing, it stays where it is.
    adjuster.ToFollow.Reset();
    // The target moves after the reference is dropped, so an adjuster that still followed it would
    // pull the label away from want.
    target->transform().SetPosition(Vec3(-3, 0, 10));
    hw.Step(1);
    EXPECT_LT(glm::length(label.AnchoredPosition() - want), 1e-3f);
}

} // namespace
