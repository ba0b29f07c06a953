// The temple's rooms drawn by the real GL backend: what a player must be able to see.
#include "VisualSupport.h"
#include "art/RoomModel.h"
#include "support/RoomModels.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using engine::Vec3;

// A small maze of room codes (rows top first), rooms 10 apart, rows towards −z.
void BuildMaze(engine::World& w, const std::vector<std::vector<int>>& rows) {
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x) {
            engine::SceneObject* room = w.CreateObject("Room");
            room->transform().SetPosition(Vec3(static_cast<float>(x) * 10.0f, 0, -static_cast<float>(y) * 10.0f));
            testing_support::BuildRoomModel(w, &room->transform(), rows[y][x]);
        }
    art::ApplyTempleAtmosphere(*w.GetModule<engine::Renderer>());
}

engine::Camera& AddCamera(engine::World& w, const Vec3& pos, const Vec3& euler) {
    engine::SceneObject* cam = w.CreateObject("Main Camera");
    cam->SetTag(engine::Camera::kMainTag);
    cam->transform().SetPosition(pos);
    cam->transform().SetEulerAngles(euler);
    auto& c = cam->AddComponent<engine::Camera>();
    c.fieldOfView = 60;
    c.background = engine::Color(0.05f, 0.035f, 0.03f, 1);
    return c;
}

// The example maze: a corridor along the top, down the right side, back along the bottom.
const std::vector<std::vector<int>> kMaze{{4, 5, 8}, {15, 15, 6}, {4, 5, 10}};

TEST(RoomLook, CorridorFromInsideShowsLitSandstoneAndADoorway) {
    // Standing in the top-left dead end, looking along the corridor (+x) through its doorway.
    const auto f = visual::Render("room-corridor", [](engine::World& w) {
        BuildMaze(w, kMaze);
        AddCamera(w, Vec3(-2.5f, 1.6f, 0), Vec3(0, 90, 0));
    });
    ASSERT_GT(f.width, 0);
    // Not black, not one flat colour.
    EXPECT_LT(f.DarkShare(0.04f), 0.6f);
    EXPECT_GT(f.DistinctColours(), 40);
    // The walls left and right of the view are warm sandstone: red over blue.
    const auto left = f.Mean(40, 300, 200, 420), right = f.Mean(1080, 300, 1240, 420);
    for (const auto& c : {left, right}) {
        EXPECT_GT(c.r, c.b + 0.08f) << "wall not warm";
        EXPECT_GT(c.r, 0.2f) << "wall too dark";
    }
    // The doorway ahead opens onto the next, darker rooms: the centre is darker than the walls.
    const auto centre = f.Mean(600, 330, 680, 390);
    EXPECT_LT(centre.r + centre.g + centre.b, left.r + left.g + left.b);
}

TEST(RoomLook, TorchLightsTheWallItHangsOn) {
    // In the corridor room (code 5), facing its closed Up wall with the torch in the middle.
    const auto f = visual::Render("room-torch", [](engine::World& w) {
        BuildMaze(w, kMaze);
        AddCamera(w, Vec3(10, 1.7f, -2.0f), Vec3(-5, 0, 0));
    }, 30);
    ASSERT_GT(f.width, 0);
    EXPECT_GT(f.DistinctColours(), 40);
    // The flame is bright and warm (somewhere above the middle of the wall); the wall round it
    // is brighter than the far corners.
    float hottest = 0;
    for (int y = 200; y < 420; ++y)
        for (int x = 600; x < 680; ++x) hottest = std::max(hottest, f.At(x, y).r);
    EXPECT_GT(hottest, 0.9f);
    const auto nearTorch = f.Mean(560, 260, 720, 340), corner = f.Mean(0, 100, 80, 180);
    EXPECT_GT(nearTorch.r + nearTorch.g, corner.r + corner.g);
}

TEST(RoomLook, FromAboveEveryRoomIsVisible) {
    const auto f = visual::Render("maze-above", [](engine::World& w) {
        BuildMaze(w, kMaze);
        // Without ceilings, with a cool moonlight from above so the wall tops read as walls.
        art::SetCeilingsVisible(w, false);
        engine::SceneObject* moon = w.CreateObject("Moon");
        moon->transform().SetEulerAngles(Vec3(70, 30, 0));
        auto& light = moon->AddComponent<engine::Light>();
        light.type = engine::LightType::Directional;
        light.color = engine::Color(0.55f, 0.6f, 0.8f, 1);
        light.intensity = 0.6f;
        auto& c = AddCamera(w, Vec3(10, 30.0f, -10), Vec3(90, 0, 0));
        c.orthographic = true;
        c.orthographicSize = 16;
        c.farClip = 60;
        w.GetModule<engine::Renderer>()->Settings().fog = false;
    });
    ASSERT_GT(f.width, 0);
    EXPECT_GT(f.DistinctColours(), 40);
    // The empty cells (middle left) show the background, the rooms show floor.
    const auto empty = f.Mean(440, 340, 520, 380);
    const auto room = f.Mean(620, 120, 660, 160);
    EXPECT_LT(empty.r + empty.g + empty.b, 0.3f);
    EXPECT_GT(room.r, empty.r + 0.1f);
}

} // namespace
