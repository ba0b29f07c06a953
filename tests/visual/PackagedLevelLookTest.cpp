// The largest packaged level built with the game's room templates and the temple's look, seen from
// its first viewpoint and from above.
#include "VisualSupport.h"
#include "scenes/maze/MazePreview.h"
#include "art/RoomModel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/foundation/CSVReader.h"
#include "game/maze/MapData.h"
#include "game/maze/Room.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

game::MapData Level16() {
    game::CSVReader reader("//");
    reader.Load("Tables/Map/Level16");
    return game::MapData(reader, game::GameDefine::GameMode::Normal);
}

engine::Camera& MainCamera(engine::World& w) {
    auto* cam = w.CreateObject("Main Camera");
    cam->SetTag(engine::Camera::kMainTag);
    auto& c = cam->AddComponent<engine::Camera>();
    art::ApplyTempleAtmosphere(*w.GetModule<engine::Renderer>(), &c);
    return c;
}

// Turns the camera towards the first viewpoint's doorway once the rooms have started.
class LookThroughDoorway : public engine::Component {
public:
    game::Room* room = nullptr;

protected:
    void Update() override {
        if (room) transform().SetEulerAngles(Vec3(0, scenes::maze::ViewYawOf(*room), 0));
    }
};

TEST(PackagedLevelLook, FirstViewpointLooksIntoALitDoorway) {
    const auto f = visual::Render("level16-view0", [](engine::World& w) {
        const auto maze = scenes::maze::BuildMazePreview(w, Level16());
        ASSERT_FALSE(maze.viewpoints.empty());
        auto& c = MainCamera(w);
        c.transform().SetPosition(maze.viewpoints[0].eye);
        c.gameObject().AddComponent<LookThroughDoorway>().room = maze.viewpoints[0].room;
    });
    ASSERT_GT(f.width, 0);
    EXPECT_LT(f.DarkShare(0.04f), 0.7f);
    EXPECT_GT(f.DistinctColours(), 40);
    // Warm sandstone near the centre (the doorway's frame and the room beyond), brighter at the
    // sides (the lit walls of the viewpoint's own room) than in the far, fogged doorway.
    const auto side = f.Mean(60, 260, 260, 460);
    EXPECT_GT(side.r, side.b + 0.05f);
    const auto centre = f.Mean(560, 300, 720, 420);
    EXPECT_GT(centre.r, centre.b);
}

TEST(PackagedLevelLook, FromAboveTheWholeMazeShows) {
    const auto f = visual::Render("level16-above", [](engine::World& w) {
        const auto maze = scenes::maze::BuildMazePreview(w, Level16());
        auto& c = MainCamera(w);
        scenes::maze::ViewFromAbove(w, c, maze, 1280.0f / 720.0f);
    });
    ASSERT_GT(f.width, 0);
    EXPECT_GT(f.DistinctColours(), 40);
    // Level 16 is 8 × 8 with empty cells at its top-left and right edge: the top-left corner of
    // the square maze area is background, the middle is floor.
    const float cell = 720.0f / 8.0f / 1.06f;
    const int left = static_cast<int>(640 - 4 * cell);
    const auto empty = f.Mean(left + 10, 50, left + 40, 80);
    const auto middle = f.Mean(600, 330, 680, 390);
    EXPECT_LT(empty.r + empty.g + empty.b, 0.3f);
    EXPECT_GT(middle.r + middle.g + middle.b, empty.r + empty.g + empty.b + 0.3f);
}

} // namespace
