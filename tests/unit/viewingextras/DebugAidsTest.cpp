// Debug aids: the FPS read-out, the accelerometer lines, debug-only objects, and --dev showing the
// FPS read-out in the real game scene.
#include "TestSupport.h"

#include "engine/app/Device.h"
#include "engine/render/TextMesh.h"
#include "game/devicecamera/DebugInfo.h"
#include "game/devicecamera/DebugOnlyObject.h"
#include "game/devicecamera/TextMeshFpsCounter.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Runs debug aids in headless worlds: a test adds the component, steps a counted number of frames,
// then reads the text or checks which objects are left. Frame counts stand in for time. The last
// test goes through scene registration and boot instead, and its dev flag is static state that
// outlives a world, so it is put back to false after the dev pass.
TEST(DebugAidsTest, TheFpsReadOutShowsTheRateOncePerInterval) {
    testing_support::HeadlessWorld hw;
    hw.world().SetTargetFrameRate(30);
    SceneObject* o = hw.world().CreateObject("fps");
    auto& text = o->AddComponent<TextMesh>();
    o->AddComponent<game::TextMeshFpsCounter>();
    // At 30 frames a second 29 steps cover 0.97 s and two more reach 1.03 s, so the checks stand
    // on both sides of one second without relying on the exact frame that crosses it.
    hw.Step(29);
    EXPECT_EQ(text.Text(), "") << "not before a whole interval";
    hw.Step(2);
    EXPECT_EQ(text.Text(), "FPS: 30.00\nMagnitude = 0");
}

TEST(DebugAidsTest, TheAccelerometerReadOutKeepsItsLastTwentyLines) {
    testing_support::HeadlessWorld hw;
    SceneObject* o = hw.world().CreateObject("info");
    auto& text = o->AddComponent<TextMesh>();
    auto& info = o->AddComponent<game::DebugInfo>();
    hw.Step(5);
    EXPECT_EQ(info.Lines().size(), 5u);
    hw.world().GetModule<InputSystem>()->Mutable().acceleration = Vec3(0.5f, -1, 0.25f);
    // 5 + 25 lines pass the limit of 20 by ten, so the five zero-acceleration lines from before
    // the change have been dropped.
    hw.Step(25);
    ASSERT_EQ(info.Lines().size(), game::DebugInfo::MAX_LINE_COUNT);
    EXPECT_EQ(info.Lines().back(), "x = 0.5, y = -1, z = 0.25");
    // A newline goes before each line, not between lines: 20 lines give 20 newlines, and the text
    // opens with one.
    EXPECT_EQ(std::count(text.Text().begin(), text.Text().end(), '\n'), 20);
    EXPECT_EQ(text.Text().substr(0, 5), "\nx = ");
}

TEST(DebugAidsTest, DebugOnlyObjectsStayOnlyWhileDebugging) {
    for (bool debug : {false, true}) {
        testing_support::HeadlessWorld hw;
        auto& local = hw.world().CreateObject("GameData")->AddComponent<game::LocalData>();
        hw.world().Find("GameData")->AddComponent<game::GameData>();
        local.IsDebugMode = debug;
        SceneObject* o = hw.world().CreateObject("debug only");
        o->AddComponent<game::DebugOnlyObject>();
        // The Ref turns false once the object is destroyed, while the raw pointer would dangle; o
        // is used again only in the debug pass.
        Ref<SceneObject> ref(o);
        hw.Step(1);
        EXPECT_EQ(static_cast<bool>(ref), debug);
        if (debug) {
            EXPECT_EQ(o->GetComponent<game::DebugOnlyObject>(), nullptr) << "only the marker goes";
        }
    }
}

// The real game scene, as `waymark --scene game --level 1 [--dev]` starts it.
TEST(DebugAidsTest, DevShowsTheFpsReadOutInTheGame) {
    for (bool dev : {false, true}) {
        testing_support::HeadlessWorld hw;
        Device::SetDev(dev);
        scenes::Launch launch;
        launch.startScene = game::SceneTypes::Game;
        launch.level = 1;
        scenes::RegisterScenes(hw.world(), launch);
        hw.world().LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
        hw.Step(120);
        SceneObject* readout = hw.world().Find("FpsReadout");
        if (!dev) {
            EXPECT_EQ(readout, nullptr);
            continue;
        }
        ASSERT_NE(readout, nullptr);
        const std::string text = readout->GetComponent<TextMesh>()->Text();
        EXPECT_EQ(text.substr(0, 10), "FPS: 60.00") << text;
        Device::SetDev(false);
    }
}

} // namespace
