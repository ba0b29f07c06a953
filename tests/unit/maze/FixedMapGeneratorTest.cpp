/*
 * Builds maze levels from small text tables and checks what comes out: the rooms in the grid, the
 * route and its spoken directions, the parts each room keeps or loses, and the errors for maps
 * that cannot be played. A test sets up a MazeWorld, in a game mode where that matters, and hands
 * it a table of room codes with tags. It then reads the results from the generator, the grid and
 * the local game data, which the MazeWorld holds together. The room templates and the Grid are
 * also tried on their own. Points are (column, row) throughout, with row 0 at the top.
 */
#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "game/gameflow/CameraLocator.h"
#include "game/gameflow/GhostLocator.h"
#include "game/maze/FixedMapPathFinder.h"
#include "game/maze/ItemCreator.h"
#include "game/maze/RoomConnector.h"
#include "game/maze/RoomTypeGenerator.h"
#include "game/persistence/Notices.h"
#include "game/persistence/TableManager.h"
#include "MazeTestSupport.h"

#include <gtest/gtest.h>

using game::Point;
using game::RouteVoice;
using Mode = game::GameDefine::GameMode;
using maze_test::MazeWorld;

namespace {
const std::vector<Point> kSampleRoute{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}};
constexpr RouteVoice F = RouteVoice::Forward, L = RouteVoice::TurnLeft, R = RouteVoice::TurnRight, G = RouteVoice::Goal;
} // namespace

TEST(FixedMapGenerator, BuildsTheSampleWithItsRouteAndVoices) {
    MazeWorld m;
    m.Build(maze_test::kSample);
    ASSERT_TRUE(m.generator->LoadError().empty()) << m.generator->LoadError();
    EXPECT_EQ(m.grid->Size(), Point(3, 3));
    int rooms = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (game::Room* room = m.RoomAt(x, y)) {
                ++rooms;
                EXPECT_EQ(room->Index(), Point(x, y));
                // Rooms stand 4 units apart and rows run towards world −z, so cell (2, 1) is at
                // (8, 0, −4).
                EXPECT_TRUE(engine::math::Approximately(room->transform().Position(), engine::Vec3(4.0f * x, 0, -4.0f * y)));
            }
    // The 3 × 3 grid has two cells without a room, and the route passes through all seven that
    // have one.
    EXPECT_EQ(rooms, 7);
    EXPECT_EQ(m.RoomAt(0, 1), nullptr);
    EXPECT_EQ(m.generator->PathList, kSampleRoute);
    // The route's steps are right, right, down, down, left, left. The first two give F, F; the
    // turn down gives R, F; the next step F; the turn left R, F; and the last step, going straight
    // on, gives only G. That makes 8 voices for 6 steps, the number the log line reports.
    EXPECT_EQ(m.generator->VoiceList, (std::vector<RouteVoice>{F, F, R, F, F, R, F, G}));
    EXPECT_TRUE(engine::Log::Contains("Answer voice count = 8"));
    EXPECT_EQ(m.generator->StartRoom(), m.RoomAt(0, 0));
    EXPECT_EQ(m.generator->GoalRoom(), m.RoomAt(0, 2));
    EXPECT_EQ(m.generator->NumberOfViews(), 3);
}

TEST(FixedMapGenerator, ReverseModeMirrorsTheRouteAndDropsUniques) {
    MazeWorld m(Mode::Reverse);
    m.Build(maze_test::kSample);
    // Only the columns are mirrored: x becomes 2 − x and the rows stay, so the start (0, 0) moves
    // to (2, 0). The route keeps its length, and each right turn of the sample becomes a left turn
    // in the voices below.
    EXPECT_EQ(m.generator->PathList, (std::vector<Point>{{2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(m.generator->VoiceList, (std::vector<RouteVoice>{F, F, L, F, F, L, F, G}));
    EXPECT_EQ(m.RoomAt(1, 2)->UniqueType, -1);
    EXPECT_EQ(m.hw.world().Find("UniqueObject0"), nullptr);
}

// A step that keeps its direction gives Forward, and a step that changes it gives the turn and
// then Forward. On the last step Goal takes the place of that Forward. In the last case the steps
// are up, right, up, right: F, then R F, then L F, then R G. Up is a smaller y here, which decides
// what counts as left and right.
TEST(FixedMapGenerator, VoiceListRules) {
    struct Case {
        std::vector<Point> path;
        std::vector<RouteVoice> voices;
    };
    const Case cases[] = {
        {{{0, 0}, {1, 0}}, {G}},                              // goal next to the start
        {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {F, F, G}},        // n steps without turns: n − 1 Forward and Goal
        {{{0, 0}, {1, 0}, {1, 1}}, {F, R, G}},                // last step a turn: the turn, then Goal
        {{{0, 2}, {0, 1}, {1, 1}, {1, 0}, {2, 0}}, {F, R, F, L, F, R, G}},
    };
    for (const auto& c : cases) EXPECT_EQ(game::FixedMapGenerator::CreateVoiceList(c.path), c.voices);
}

TEST(FixedMapGenerator, RoomsCarryTheirMarkersViewpointsAndItems) {
    MazeWorld m(Mode::Normal, 1);
    // The tags follow the room code, joined by underscores: s and g mark start and goal, v and m
    // carry the ID that the viewpoint or ghost gets, and u asks for a unique room.
    m.Build("4_s_v0,5_u0,5_u1_m2,8_v1\n15,15,15,6\n15,15,15,3_g\n");
    // A frame is run first, because many of the checks below are for parts that must be gone from
    // the rooms.
    m.hw.Step(1);
    game::Room* start = m.RoomAt(0, 0);
    ASSERT_NE(start->GetCameraLocator(), nullptr);
    EXPECT_EQ(start->GetCameraLocator()->ID(), 0);
    EXPECT_TRUE(start->IsTarget);
    EXPECT_EQ(start->RoomData()->GetComponent<game::ItemCreator>(), nullptr);
    EXPECT_EQ(m.RoomAt(1, 0)->GetCameraLocator(), nullptr); // no "v" tag: its viewpoint is gone
    EXPECT_EQ(m.RoomAt(1, 0)->RoomData()->GetComponentInChildren<game::CameraLocator>(true), nullptr);
    // One unique template, two unique cells: the first gets it, the second none.
    EXPECT_EQ(m.RoomAt(1, 0)->UniqueType, 0);
    EXPECT_EQ(m.RoomAt(2, 0)->UniqueType, -1);
    EXPECT_EQ(m.RoomAt(1, 0)->RoomData()->GetComponent<game::ItemCreator>(), nullptr);
    // A room that received a unique object has no items. This one asked for a unique and got none,
    // so it keeps its items like an ordinary room.
    EXPECT_NE(m.RoomAt(2, 0)->RoomData()->GetComponent<game::ItemCreator>(), nullptr);
    EXPECT_TRUE(m.RoomAt(2, 0)->HasGhost);
    auto* ghost = m.RoomAt(2, 0)->gameObject().GetComponentInChildren<game::GhostLocator>();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->ID, 2);
    // The goal room drops its items and the model's last child; the start room keeps it.
    game::Room* goal = m.RoomAt(3, 2);
    EXPECT_FALSE(goal->IsCreateRoom);
    EXPECT_EQ(goal->RoomData()->GetComponent<game::ItemCreator>(), nullptr);
    EXPECT_EQ(goal->RoomData()->transform().Find("CentrePiece"), nullptr);
    EXPECT_NE(start->RoomData()->transform().Find("CentrePiece"), nullptr);
    // Markers face the first doorway: the start opens Right (0°), the goal opens Up (270°).
    auto* startMarker = start->transform().Find("StartMarker");
    auto* goalMarker = goal->transform().Find("GoalMarker");
    ASSERT_TRUE(startMarker && goalMarker);
    EXPECT_TRUE(engine::math::Approximately(startMarker->Forward() , engine::Vec3(0, 0, 1)));
    EXPECT_TRUE(engine::math::Approximately(goalMarker->Right(), engine::Vec3(0, 0, 1))); // +x turned to world Up
}

TEST(FixedMapGenerator, TimeTrialSetsTheViewingBudget) {
    MazeWorld m(Mode::Time);
    m.Build(maze_test::kSample);
    EXPECT_FLOAT_EQ(m.local->ViewDuration, 180.0f);
}

// Each table must give its own reason, matched as a part of the message, and must leave no partial
// route behind. Both ends have to be found before reachability matters, and a route needs doorways
// that meet: rooms lying next to each other are not enough.
TEST(FixedMapGenerator, MapsWithoutRouteAreReportedNotCrashed) {
    struct Case {
        const char* table;
        const char* error;
    };
    const Case cases[] = {
        {"4,8_g\n", "no start room"},
        {"4_s,8\n", "no goal room"},
        {"4_s_g,8\n", "no start room"},           // start and goal on one cell: the later tag wins
        {"4_s,2,4_g\n", "cannot be reached"},      // facing a wall
        {"3_s,15\n1_g,15\n", "cannot be reached"}, // doorways facing away from each other
        {"4_s,5\n", "no goal room"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        MazeWorld m;
        m.Build(c.table);
        EXPECT_NE(m.generator->LoadError().find(c.error), std::string::npos) << m.generator->LoadError();
        EXPECT_TRUE(m.generator->PathList.empty());
    }
}

TEST(FixedMapGenerator, MissingLevelTableIsReportedAndLeavesTheScene) {
    MazeWorld m;
    m.hw.Step(1); // the game data has started (and loaded the texts of its language) long before a level
    // With the texts cleared, the check in the menu scene can only succeed if they were loaded
    // again before that scene was built.
    game::TableManager::Instance()->ClearMenuText();
    // The main menu builds its level pages from the menu texts, which a level does not hold.
    bool menuTextsThere = false;
    // The callback writes to a local variable by reference, which works because the scene is built
    // during the Step below, while this test is still running. The number 2 has to match
    // m_fallbackScene.
    m.hw.world().RegisterScene(2, "MainMenu", [&](engine::Scene&) {
        menuTextsThere = game::TableManager::Instance()->TempleNameTable() != nullptr;
    });
    // The table name and the fallback scene are set before the object is activated, since
    // activation starts the build that reads them. The name in the log ends in 0 because a number
    // is appended to m_fileName.
    m.generator->m_fileName = "NoSuchTable";
    m.generator->m_fallbackScene = 2;
    m.object->SetActive(true);
    m.hw.Step(1); // the scene change at the end of the frame replaces the game scene, generator included
    EXPECT_TRUE(engine::Log::Contains("The maze could not be built: Packaged table not found: Tables/Map/NoSuchTable0"));
    // From here on only the world and the global services are asked; m.generator and m.object went
    // with the old scene and must not be used.
    ASSERT_NE(m.hw.world().GetActiveScene(), nullptr);
    EXPECT_EQ(m.hw.world().GetActiveScene()->BuildIndex(), 2);
    EXPECT_TRUE(menuTextsThere);
    EXPECT_EQ(game::Notices::TakeNext(), (game::Notices::Notice{game::Notices::Row::NoticeLevelNotBuilt, std::nullopt}))
        << "the player is told why the level did not start";
}

TEST(RoomTemplates, ConnectorsSitOnTheCodesOpenSides) {
    MazeWorld m;
    for (int code = 0; code < 15; ++code) {
        SCOPED_TRACE(code);
        engine::SceneObject* o = m.hw.world().Instantiate(m.settings->Rooms[static_cast<size_t>(code)], nullptr);
        game::Room* room = o->GetComponent<game::Room>();
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(o->Tag(), "Room");
        EXPECT_EQ(o->Layer(), engine::Layers::Room);
        EXPECT_EQ(room->Type, game::RoomTypeGenerator::GetRoomTypeFromID(code));
        EXPECT_NE(o->GetComponent<engine::BoxCollider>(), nullptr);
        const auto open = game::OpenSidesOfRoomCode(code);
        // The count and the four lookups below work together: each open side must have a
        // connector, each closed side none, and no connector may be left over. Code 3, for
        // example, opens only Up, so it has one connector, found with (0, 0, −1), and counts as a
        // dead end.
        EXPECT_EQ(room->Connectors().size(), open.size());
        for (game::Directions d : {game::Directions::Up, game::Directions::Down, game::Directions::Left, game::Directions::Right}) {
            // The lookup vector follows the grid and not the world: +z means one row down,
            // although lower rows lie towards world −z. Left and right are the same in both.
            const engine::Vec3 v = d == game::Directions::Up     ? engine::Vec3(0, 0, -1)
                                   : d == game::Directions::Down ? engine::Vec3(0, 0, 1)
                                   : d == game::Directions::Left ? engine::Vec3(-1, 0, 0)
                                                                 : engine::Vec3(1, 0, 0);
            const bool isOpen = std::find(open.begin(), open.end(), d) != open.end();
            EXPECT_EQ(room->GetConnectorInDirection(v) != nullptr, isOpen);
        }
        EXPECT_EQ(room->IsDeadEnd(), open.size() == 1);
    }
}

TEST(Grid, CellsBoundsAndSwitching) {
    MazeWorld m;
    m.Build(maze_test::kSample);
    game::Grid g;
    g.InstantiateGrid(3, 2);
    EXPECT_EQ(g.Width(), 3);
    EXPECT_EQ(g.Height(), 2);
    // For 3 × 2 cells the valid indices are 0 to 2 and 0 to 1; anything outside gives null, so
    // callers can ask for a neighbour beyond the edge.
    EXPECT_EQ(g.GetCell(3, 0), nullptr);
    EXPECT_EQ(g.GetCell(0, -1), nullptr);
    EXPECT_EQ(g.GetCell(2, 1)->X, 2);

    // A connector on the world −z side of its root points Down; the next cell is one row lower.
    game::Room* straight = m.RoomAt(2, 1);
    auto* down = straight->GetConnectorInDirection(engine::Vec3(0, 0, 1));
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(m.grid->GetCell(2, 1)->GetNextCellIndex(*down), Point(2, 2));
    EXPECT_FLOAT_EQ(m.RoomAt(0, 0)->GetStartRotation(), 0.0f);
    EXPECT_FLOAT_EQ(m.RoomAt(2, 2)->GetStartRotation(), 180.0f); // code 10: its first connector points Left

    // Hiding all but two rooms; outside time trial the two lose their colliders.
    std::vector<game::Room*> keep{m.RoomAt(0, 0), m.RoomAt(1, 0)};
    // The list names the rooms that stay, not the ones to disable.
    m.grid->DisableRooms(keep);
    EXPECT_FALSE(m.RoomAt(2, 0)->gameObject().ActiveSelf());
    EXPECT_TRUE(m.RoomAt(2, 0)->IsDisabled);
    EXPECT_TRUE(m.RoomAt(0, 0)->gameObject().ActiveSelf());
    EXPECT_FALSE(m.RoomAt(0, 0)->gameObject().GetComponent<engine::BoxCollider>()->Enabled());
    // This brings back the hidden rooms and also the colliders of the kept ones. Without it the
    // last check would still find the collider switched off by the first DisableRooms call.
    m.grid->SetAllCellActive(true);
    EXPECT_TRUE(m.RoomAt(2, 0)->gameObject().ActiveSelf());
    EXPECT_TRUE(m.RoomAt(0, 0)->gameObject().GetComponent<engine::BoxCollider>()->Enabled());
    // The mode is changed after the maze was built, so DisableRooms has to look it up on each
    // call.
    m.local->GameMode = Mode::Time;
    m.grid->DisableRooms(keep);
    EXPECT_TRUE(m.RoomAt(0, 0)->gameObject().GetComponent<engine::BoxCollider>()->Enabled());
}

TEST(RoomTemplates, TheLookHookDecoratesEveryModelAndTheGoalDropsItsCentrePiece) {
    auto& look = scenes::maze::Look();
    // Look() hands out shared settings by reference, so a copy is kept and put back once the maze
    // is built. That happens before the checks, so that a failing ASSERT cannot leave the hook in
    // place for other tests.
    const auto saved = look;
    // Being static, the counter can be used by the hook without a capture. It also keeps its value
    // between runs of the test in one process, hence the reset.
    static int calls = 0;
    calls = 0;
    look.room = [](engine::SceneObject& model, game::Room::RoomType) {
        ++calls;
        model.GetWorld().CreateObject("Look", model.transform().Find("Walls"));
        model.GetWorld().CreateObject("Medallion", model.transform().Find("CentrePiece"));
    };
    MazeWorld m;
    m.Build(maze_test::kSample);
    m.hw.Step(1);
    look = saved;
    // One call for each of the sample's seven rooms, the goal included: its walls keep their
    // decoration, while the medallion disappears together with the centre piece it hangs on.
    EXPECT_EQ(calls, 7);
    game::Room* goal = m.generator->GoalRoom();
    EXPECT_NE(goal->RoomData()->transform().Find("Walls/Look"), nullptr);
    EXPECT_EQ(goal->RoomData()->transform().Find("CentrePiece"), nullptr);
    EXPECT_NE(m.generator->StartRoom()->RoomData()->transform().Find("CentrePiece/Medallion"), nullptr);
    // The viewpoint stands on the floor at the room's centre (the viewer rig adds the eye height).
    auto* locator = m.generator->StartRoom()->GetCameraLocator();
    ASSERT_NE(locator, nullptr);
    EXPECT_TRUE(engine::math::Approximately(locator->transform().Position(), engine::Vec3(0, 0, 0)));
}
