// Room culling on real mazes: the game's room templates, Bullet ray casts and the frame loop.
#include "unit/maze/MazeTestSupport.h"

#include "scenes/SceneConfig.h"

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/LayerDefine.h"
#include "game/gameflow/CameraLocator.h"
#include "game/maze/RoomDisabler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

using game::Point;
using game::Room;
using game::RoomDisabler;

namespace {

// Cells as (column, row) pairs, ordered.
using Cells = std::set<std::pair<int, int>>;
Cells ToCells(const std::vector<Point>& points) {
    Cells out;
    for (Point p : points) out.emplace(p.X, p.Y);
    return out;
}

// A corridor of seven rooms along row 0 (viewpoint 0 in the west end), turning south at its east end
// into rooms the corridor cannot see. Rays through the doorways hit the jambs of rooms 1–4 and the
// east wall of room 6; no ray of whole degrees meets a wall of room 5 (1° and 2° rays pass all its
// doorways, 3° ones are stopped in room 4), so room 5 comes back only as a gap on the way to room 6.
constexpr const char* kCorridor =
    "// corridor\n"
    "4_s_v0,5,5,5,5,5,8,\n"
    "15,15,15,15,15,15,6,\n"
    "15,15,15,15,15,4_g,10,\n";

class CullingTest : public ::testing::Test {
protected:
    void Build(const char* table, game::GameDefine::GameMode mode = game::GameDefine::GameMode::Normal) {
        maze.reset(); // one game-data singleton at a time
        maze = std::make_unique<maze_test::MazeWorld>(mode);
        maze->Build(table);
        ASSERT_TRUE(maze->generator->LoadError().empty()) << maze->generator->LoadError();
    }
    engine::SceneObject* Viewpoint(int id) {
        for (auto* c : maze->hw.world().FindObjectsOfType<game::CameraLocator>())
            if (c->ID() == id) return &c->gameObject();
        return nullptr;
    }
    // Runs a culling to its end; returns the frames it took while IsProcessing stayed true.
    int Cull(engine::SceneObject* viewpoint) {
        maze->grid->DisableUnusedRooms(viewpoint);
        EXPECT_TRUE(maze->grid->IsProcessing());
        int frames = 0;
        while (maze->grid->IsProcessing() && frames < 2000) {
            maze->hw.Step();
            ++frames;
        }
        return frames;
    }
    Cells Visible() const {
        Cells out;
        for (int y = 0; y < maze->grid->Height(); ++y)
            for (int x = 0; x < maze->grid->Width(); ++x)
                if (Room* r = maze->RoomAt(x, y); r && r->gameObject().ActiveSelf()) out.emplace(x, y);
        return out;
    }
    std::unique_ptr<maze_test::MazeWorld> maze;
};

bool CollidersOn(Room& room) {
    for (auto* c : room.gameObject().GetComponentsInChildren<engine::Collider>(true))
        if (!c->Enabled()) return false;
    return true;
}

} // namespace

TEST_F(CullingTest, CorridorViewpointHidesWhatNoRayReachesAndFillsTheGap) {
    Build(kCorridor);
    engine::SceneObject* view = Viewpoint(0);
    ASSERT_NE(view, nullptr);
    engine::Log::ClearCaptured();

    const int frames = Cull(view);
    EXPECT_GE(frames, 12) << "a sweep pauses after every 30 rays";
    RoomDisabler& d = *maze->grid->Disabler();
    EXPECT_EQ(ToCells(d.LastHitRooms()), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}}));
    EXPECT_EQ(d.LastGapRooms(), (std::vector<Point>{{5, 0}}));
    EXPECT_EQ(Visible(), (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    EXPECT_TRUE(engine::Log::Contains("Ray Ignore Room Count = 6"));

    // Hidden rooms are marked disabled; a gap room keeps its flag and colliders as they were.
    EXPECT_TRUE(maze->RoomAt(6, 2)->IsDisabled);
    EXPECT_TRUE(maze->RoomAt(5, 0)->IsDisabled);
    EXPECT_FALSE(maze->RoomAt(4, 0)->IsDisabled);

    // The next viewpoint starts from a fully shown maze, as the wait-input state does.
    maze->grid->SetAllCellActive(true);
    EXPECT_EQ(Visible().size(), 10u);
}

TEST_F(CullingTest, HitRoomsLoseTheirCollidersExceptInTimeTrial) {
    for (auto mode : {game::GameDefine::GameMode::Normal, game::GameDefine::GameMode::Time}) {
        const bool timeTrial = mode == game::GameDefine::GameMode::Time;
        SCOPED_TRACE(timeTrial ? "time trial" : "normal");
        Build(kCorridor, mode);
        Cull(Viewpoint(0));
        EXPECT_EQ(CollidersOn(*maze->RoomAt(1, 0)), timeTrial);
        EXPECT_EQ(CollidersOn(*maze->RoomAt(0, 0)), timeTrial);
        EXPECT_TRUE(CollidersOn(*maze->RoomAt(5, 0))) << "the gap room was not hit";
    }
}

TEST_F(CullingTest, ASecondRequestWhileCullingIsIgnored) {
    Build(kCorridor);
    engine::SceneObject* nowhere = maze->hw.world().CreateObject("Nowhere");
    nowhere->transform().SetPosition({500, 0, 500});
    maze->grid->DisableUnusedRooms(Viewpoint(0));
    maze->hw.Step();
    Cull(nowhere);
    EXPECT_TRUE(engine::Log::Contains("Room culling is still running; the new request is ignored"));
    EXPECT_EQ(Visible().size(), 7u) << "the first viewpoint's culling stands";
}

TEST_F(CullingTest, ViewpointThatSeesNoRoomHidesEverything) {
    Build(kCorridor);
    engine::SceneObject* nowhere = maze->hw.world().CreateObject("Nowhere");
    nowhere->transform().SetPosition({500, 1.6f, 500});
    engine::Log::ClearCaptured();

    const int frames = Cull(nowhere);
    EXPECT_GE(frames, 360) << "every miss hands control back to the frame loop";
    EXPECT_TRUE(engine::Log::Contains("Raycast - MISS!, hit distance = 0"));
    EXPECT_TRUE(engine::Log::Contains("Ray Ignore Room Count = 0"));
    EXPECT_TRUE(Visible().empty());
    EXPECT_TRUE(maze->grid->Disabler()->LastGapRooms().empty());
}

TEST_F(CullingTest, HitOnAnObjectOutsideEveryRoomIsLoggedAndIgnored) {
    Build(kCorridor);
    engine::SceneObject* pillar = maze->hw.world().CreateObject("Pillar");
    pillar->SetLayer(game::LayerDefine::ROOM);
    pillar->transform().SetPosition({0, 1.6f, 0.8f}); // inside room (0, 0), in front of the viewpoint
    pillar->AddComponent<engine::BoxCollider>().size = {0.3f, 3, 0.3f};
    engine::Log::ClearCaptured();

    Cull(Viewpoint(0));
    EXPECT_TRUE(engine::Log::Contains("Could NOT find HIT from target, target = Pillar"));
    // The pillar only shadows rays bound for the viewpoint room's own north wall.
    EXPECT_EQ(ToCells(maze->grid->Disabler()->LastHitRooms()),
              (Cells{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {6, 0}}));
}

// Every viewpoint of every packaged level: what stays shown is exactly the rooms the rays hit plus
// the gap rooms, the viewpoint's own room among them, and the gap rooms were hidden before.
TEST_F(CullingTest, PackagedLevelsShowExactlyHitAndGapRooms) {
    for (int level = 0; level <= 16; ++level) {
        SCOPED_TRACE("Level" + std::to_string(level));
        std::ifstream in(std::string(WAYMARK_SOURCE_DIR) + "/assets/Tables/Map/Level" + std::to_string(level) + ".csv");
        ASSERT_TRUE(in) << "packaged level missing";
        std::stringstream text;
        text << in.rdbuf();
        Build(text.str().c_str());
        for (int id = 0; id < maze->generator->NumberOfViews(); ++id) {
            maze->grid->SetAllCellActive(true);
            engine::SceneObject* view = Viewpoint(id);
            ASSERT_NE(view, nullptr) << "viewpoint " << id;
            Cull(view);
            const RoomDisabler& d = *maze->grid->Disabler();
            Cells expected = ToCells(d.LastHitRooms());
            for (Point p : d.LastGapRooms()) EXPECT_TRUE(expected.emplace(p.X, p.Y).second) << "gap room was hit";
            EXPECT_EQ(Visible(), expected) << "viewpoint " << id;
            const Room* own = view->transform().Root().gameObject().GetComponent<Room>();
            ASSERT_NE(own, nullptr);
            EXPECT_TRUE(expected.count({own->Index().X, own->Index().Y})) << "viewpoint " << id;
        }
    }
}

TEST(RoomDisablerTest, DirectionAndDistanceTests) {
    struct Case {
        Point direction, current, check;
        bool beyond;
    };
    const Case cases[] = {
        {{1, 0}, {2, 2}, {3, 5}, true},  {{1, 0}, {2, 2}, {2, 5}, false}, {{-1, 0}, {2, 2}, {0, 2}, true},
        {{0, 1}, {2, 2}, {2, 3}, true},  {{0, -1}, {2, 2}, {1, 1}, true}, {{0, -1}, {2, 2}, {2, 2}, false},
        {{0, 0}, {2, 2}, {5, 5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoomDisabler::IsValidDirection(c.direction, c.current, c.check), c.beyond)
            << c.direction.X << "," << c.direction.Y << " check " << c.check.X << "," << c.check.Y;
    EXPECT_FLOAT_EQ(RoomDisabler::CalculateHeuristic({1, 4}, {3, 1}), 5.0f);
}
