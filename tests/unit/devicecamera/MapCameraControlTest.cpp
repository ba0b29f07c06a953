// Panning and zooming the main camera over the revealed map: one finger pans within bounds and
// coasts after a flick, two fingers zoom.
#include "TestSupport.h"

#include "engine/render/Camera.h"
#include "game/devicecamera/PinchZoomer.h"
#include "game/devicecamera/TouchCameraControl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

struct CameraWorld {
    CameraWorld() {
        engine::SceneObject* o = hw.world().CreateObject("Main Camera");
        o->SetTag(engine::Camera::kMainTag);
        camera = &o->AddComponent<engine::Camera>();
        camera->fieldOfView = 70;
        pan = &o->AddComponent<game::TouchCameraControl>();
        pan->m_mapWidth = 5;
        pan->m_mapHeight = 4;
        zoom = &o->AddComponent<game::PinchZoomer>();
        hw.Step();
    }
    int Frame() { return hw.world().GetTime().frameCount; }
    Vec3 Position() const { return camera->transform().Position(); }
    testing_support::HeadlessWorld hw;
    engine::Camera* camera = nullptr;
    game::TouchCameraControl* pan = nullptr;
    game::PinchZoomer* zoom = nullptr;
};

Touch Moved(Vec2 delta, float deltaTime) {
    Touch t;
    t.phase = TouchPhase::Moved;
    t.deltaPosition = delta;
    t.deltaTime = deltaTime;
    return t;
}

TEST(MapCameraControl, DraggingPastTheBoundsStopsExactlyAtThem) {
    CameraWorld w;
    const int f = w.Frame();
    // Finger 0 drags to the right and up, 120 pixels a frame: the camera goes left and down.
    w.hw.script().TouchDown(f + 1, {100, 100});
    for (int i = 1; i <= 40; ++i) w.hw.script().TouchMove(f + 1 + i, {100.0f + 120.0f * static_cast<float>(i), 100.0f + 60.0f * static_cast<float>(i)});
    w.hw.Step(3);
    EXPECT_LT(w.Position().x, 0.0f);
    EXPECT_LT(w.Position().z, 0.0f);
    w.hw.Step(40);
    EXPECT_FLOAT_EQ(w.Position().x, -5.0f);
    EXPECT_FLOAT_EQ(w.Position().z, -4.0f);
    EXPECT_FLOAT_EQ(w.Position().y, 0.0f);
}

TEST(MapCameraControl, ASlowFlickStopsWithTheFingerAFastOneCoastsOn) {
    CameraWorld w;
    Touch began;
    w.pan->UpdateMove(began);
    w.pan->UpdateMove(Moved({1, 0}, 0.1f)); // 10 pixels a second
    EXPECT_EQ(w.pan->ScrollVelocity(), 0.0f);
    Touch ended;
    ended.phase = TouchPhase::Ended;
    w.pan->UpdateMove(ended);
    EXPECT_FALSE(w.pan->IsCoasting());

    w.pan->UpdateMove(began);
    w.pan->UpdateMove(Moved({100, 0}, 1.0f / 60)); // 6000 pixels a second, clamped
    EXPECT_EQ(w.pan->ScrollVelocity(), 5000.0f);
    w.pan->UpdateMove(ended);
    EXPECT_TRUE(w.pan->IsCoasting());
    const float x = w.Position().x;
    w.hw.Step(10);
    EXPECT_LT(w.Position().x, x) << "it keeps going the way the finger went";
    w.hw.Step(60);
    EXPECT_FALSE(w.pan->IsCoasting());
}

TEST(MapCameraControl, TwoFingersDoNotPanTheySpreadToZoomInDownToTheLimit) {
    CameraWorld w;
    w.camera->fieldOfView = 2;
    const int f = w.Frame();
    w.hw.script().TouchDown(f + 1, {600, 360}, 0).TouchDown(f + 1, {680, 360}, 1);
    w.hw.script().TouchMove(f + 2, {500, 360}, 0).TouchMove(f + 2, {780, 360}, 1);
    w.hw.Step(3);
    EXPECT_EQ(w.Position(), Vec3(0));
    EXPECT_FLOAT_EQ(w.camera->fieldOfView, 1.0f);
}

// The map follows the fingers: 280 pixels apart, then 240, and it shows 240/280 as large as before.
TEST(MapCameraControl, TwoFingersClosingShrinkTheMapAsFarAsTheyClose) {
    CameraWorld w;
    w.camera->fieldOfView = 40;
    const int f = w.Frame();
    w.hw.script().TouchDown(f + 1, {500, 360}, 0).TouchDown(f + 1, {780, 360}, 1);
    w.hw.script().TouchMove(f + 2, {520, 360}, 0).TouchMove(f + 2, {760, 360}, 1);
    w.hw.Step(3);
    const float shown = std::tan(glm::radians(20.0f)) / std::tan(glm::radians(w.camera->fieldOfView / 2));
    EXPECT_NEAR(shown, 240.0f / 280.0f, 1e-4f);
}

// Each pinch says how far it zoomed once its fingers lift, as the magnification against the view the
// zoomer started with (a narrower view shows the map larger): what tests and automation wait for.
TEST(MapCameraControl, EachPinchIsLoggedOnceItEndsFromTheZoomItStartedAt) {
    CameraWorld w; // started at 70 degrees
    engine::Log::ClearCaptured();
    const int f = w.Frame();
    auto pinch = [&](int at, float from, float to) { // the fingers' distance, `from` apart to `to`
        w.hw.script().TouchDown(at, {640 - from / 2, 360}, 0).TouchDown(at, {640 + from / 2, 360}, 1);
        w.hw.script().TouchMove(at + 1, {640 - to / 2, 360}, 0).TouchMove(at + 1, {640 + to / 2, 360}, 1);
        w.hw.script().TouchUp(at + 3, 0).TouchUp(at + 3, 1);
    };
    pinch(f + 1, 280, 360); // spread from 280 pixels apart to 360: the map 360/280 as large
    pinch(f + 10, 360, 280);
    w.hw.Step(20);
    std::vector<std::string> zooms;
    for (const auto& line : engine::Log::Captured())
        if (line.text.starts_with("Map zoom")) zooms.push_back(line.text);
    EXPECT_EQ(zooms, (std::vector<std::string>{"Map zoom 1.00 -> 1.29", "Map zoom 1.29 -> 1.00"}));
}

} // namespace
