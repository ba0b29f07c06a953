// The 2D answer map over real mazes: which tile each room gets and how it is turned, the markers,
// the pop-ups, and the edge tiles that centre the answer camera.
#include "MazeTestSupport.h"

#include "engine/tween/Tween.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/Adventurer.h"
#include "game/maze/Map2D.h"
#include "game/maze/MapTile2D.h"
#include "game/maze/Room.h"
#include "scenes/answer/AnswerTemplates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

using engine::Vec3;
using game::Map2D;
using game::MapTile2D;
using game::Room;
using TileType = Map2D::TileType;

// A maze built from `table` with its 2D map.
struct MapWorld : maze_test::MazeWorld {
    // Build runs before the map is instantiated, so the rooms and the route already exist when the
    // map starts up. The one frame after that is the map's own start-up, and the tests read its
    // tiles only afterwards.
    explicit MapWorld(const std::string& table) {
        object->SetTag(game::TagDefine::MAP_GENERATOR); // the map finds the maze by its tag
        Build(table);
        map = hw.world().Instantiate(scenes::answer::Map2DTemplate())->GetComponent<Map2D>();
        hw.Step(1);
    }
    MapTile2D* Tile(int x, int y) const { return map->GetTile(x, y); }
    Map2D* map = nullptr;
};

// A file that cannot be opened gives an empty string here, not an error.
std::string PackagedLevel(int n) {
    std::ifstream in(std::string(WAYMARK_SOURCE_DIR) + "/assets/Tables/Map/Level" + std::to_string(n) + ".csv");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A tile is recognised by its object's name, "MapTile" plus the enumerator's number, so renaming
// the templates or reordering TileType changes what this accepts. A null tile is no match.
bool IsTile(const MapTile2D* tile, TileType type) {
    return tile && tile->gameObject().Name() == "MapTile" + std::to_string(static_cast<int>(type));
}

// Where the map's Up lies on a tile (its picture's top) and on a room (its base model's Up).
Vec3 TileUp(const MapTile2D& tile) { return tile.transform().Rotation() * Vec3(0, 1, 0); }
// A room turns about the vertical axis and has its Up along local +Z, while a tile's picture has
// its top along local +Y. Both helpers return world directions, so the results can be compared
// directly.
Vec3 RoomUp(const Room& room) { return room.transform().Rotation() * Vec3(0, 0, 1); }

TEST(Map2D, EveryRoomOfThePackagedLevelsGetsItsShapesTileTurnedLikeTheRoom) {
    std::set<int> codes;
    for (int level = 1; level <= 16; ++level) {
        MapWorld w(PackagedLevel(level));
        ASSERT_TRUE(w.map->IsInitialized);
        for (int y = 0; y < w.grid->Height(); ++y)
            for (int x = 0; x < w.grid->Width(); ++x) {
                Room* room = w.RoomAt(x, y);
                MapTile2D* tile = w.Tile(x, y);
                // A mismatch ends the test here, so the code below may dereference the tile once
                // it knows there is a room.
                ASSERT_EQ(room == nullptr, tile == nullptr) << "level " << level << " (" << x << ", " << y << ")";
                if (!room) continue;
                codes.insert(w.generator->GetMapData().GetData(x, y).Type);
                // The goal is tested before the shape, because the goal room also has a shape of
                // its own but must get the Goal tile. Whatever matches no branch is expected to be
                // a dead end.
                const TileType expected = room == w.generator->GoalRoom()       ? TileType::Goal
                                          : room->Type == Room::RoomType::L       ? TileType::L
                                          : room->Type == Room::RoomType::Straight ? TileType::I
                                          : room->Type == Room::RoomType::T       ? TileType::T
                                          : room->Type == Room::RoomType::Cross   ? TileType::Cross
                                                                                  : TileType::End;
                EXPECT_TRUE(IsTile(tile, expected)) << "level " << level << " (" << x << ", " << y << ") " << tile->gameObject().Name();
                if (room->Type == Room::RoomType::Cross) continue; // looks the same every way
                EXPECT_TRUE(engine::math::Approximately(TileUp(*tile), RoomUp(*room)))
                    << "level " << level << " (" << x << ", " << y << ") yaw " << room->transform().LocalEulerAngles().y;
            }
    }
    EXPECT_EQ(codes.size(), 15u) << "the levels use every room code, 0 to 14";
}

TEST(Map2D, StraightTilesTurnAboutTheirOwnAxisAgainstTheRoomsYawWithTheSideAdjustment) {
    MapWorld w(maze_test::kSample);
    struct Case {
        float yaw, turn;
    };
    // A yaw of 90 expects a turn of 270, which is the same as -90: the tile turns the opposite way
    // to the room. At 0 and 180 the two directions give the same result, so 90 is the case that
    // tells them apart.
    for (Case c : {Case{0, 0}, Case{90, 270}, Case{180, 180}}) {
        Room* room = w.RoomAt(1, 0); // a straight room
        ASSERT_EQ(room->Type, Room::RoomType::Straight);
        room->transform().SetLocalEulerAngles({0, c.yaw, 0});
        // Each case takes a fresh tile, so the base rotation read next is the template's and not
        // one already turned by the case before.
        MapTile2D* tile = w.hw.world().Instantiate(w.map->m_tileTemplates[1])->GetComponent<MapTile2D>();
        const engine::Quat base = tile->transform().LocalRotation();
        w.map->SetupTile(*tile, *room, c.yaw);
        // Multiplying on the right applies the turn in the tile's own frame, about its own forward
        // axis, whatever way the template itself is tilted.
        const engine::Quat want = base * engine::math::AngleAxis(c.turn, engine::math::Forward);
        EXPECT_LT(engine::math::Angle(tile->transform().LocalRotation(), want), 0.01f) << "yaw " << c.yaw;
    }
}

// Start (viewpoint 0), a unique room with viewpoint 1, the goal with viewpoint 2, in a row.
constexpr const char* kRow = "4_s_v0,5_u0_v1,2_g_v2,\n";

TEST(Map2D, AUniqueRoomShowsItsMarkerAndNoViewpointMarker) {
    MapWorld w(kRow);
    MapTile2D* unique = w.Tile(1, 0);
    // The table gives this cell viewpoint 1 as well as unique object 0, so an empty LocatorUI
    // shows that the unique object takes precedence.
    EXPECT_FALSE(unique->LocatorUI);
    int uniqueMarkers = 0;
    for (int i = 0; i < unique->transform().ChildCount(); ++i)
        if (unique->transform().GetChild(i)->gameObject().Name() == "MapMarker") ++uniqueMarkers;
    EXPECT_EQ(uniqueMarkers, 1);
    EXPECT_TRUE(w.Tile(2, 0)->LocatorUI) << "the goal keeps its viewpoint marker";
}

TEST(Map2D, TheStartShowsFromTheStartAPlainTilesMarkerGrowsWithItsPopUp) {
    MapWorld w(maze_test::kSample);
    MapTile2D* start = w.Tile(0, 0); // a dead end: it pops up by itself
    ASSERT_TRUE(start->LocatorUI);
    EXPECT_TRUE(start->LocatorUI->ActiveSelf());
    EXPECT_TRUE(w.map->StartIcon());
    EXPECT_TRUE(start->IsScaling());
    MapTile2D* plain = w.Tile(2, 0); // viewpoint 1
    ASSERT_TRUE(plain->LocatorUI);
    EXPECT_FALSE(plain->LocatorUI->ActiveSelf());
    // A plain tile waits at scale zero, so it cannot be seen until Popup makes it grow.
    EXPECT_EQ(plain->transform().LocalScale(), Vec3(0));
    plain->Popup();
    EXPECT_TRUE(plain->LocatorUI->ActiveSelf());
    // The frame counts depend on the pop-up's length: it must still be running after 30 frames and
    // be over after 70. A change to its duration needs new counts here.
    w.hw.Step(30);
    const Vec3 midway = plain->transform().LocalScale();
    EXPECT_GT(midway.x, 0.0f);
    EXPECT_LT(midway.x, 1.0f);
    // The marker follows the tile (in each frame's update, before that frame's tween step).
    const float marker = plain->LocatorUI->transform().GetChild(0)->LocalScale().x;
    EXPECT_GT(marker, 0.0f);
    EXPECT_LT(marker, 1.0f);
    w.hw.Step(40);
    EXPECT_FALSE(plain->IsScaling());
    EXPECT_EQ(plain->LocatorUI->transform().GetChild(0)->LocalScale(), Vec3(1));
}

TEST(Map2D, PoppingAFullSizeTileStartsNothing) {
    MapWorld w(maze_test::kSample);
    MapTile2D* tile = w.Tile(1, 0);
    // Setting the target scale by hand leaves Popup nothing to grow, so neither the scaling flag
    // nor a tween may appear.
    tile->transform().SetLocalScale(tile->m_targetScale);
    tile->Popup();
    EXPECT_FALSE(tile->IsScaling());
    EXPECT_EQ(engine::Tween::Count(tile->gameObject()), 0);
}

TEST(Map2D, EdgeSearchesOfAOneColumnMapBothFindThatColumn) {
    // All three tiles tie for both edges. The left search is expected to give the top one, row 0,
    // and the right search the bottom one, row 2, so the order in which ties are settled matters.
    MapWorld w("1_g,\n6_v0,\n3_s,\n");
    EXPECT_EQ(w.map->FindLeftMostTile(), w.Tile(0, 0));
    EXPECT_EQ(w.map->FindRightMostTile(), w.Tile(0, 2));
}

TEST(Map2D, TheFigureStartsOnTheStartTileFacingTheNextAndWalksToARouteStep) {
    MapWorld w(kRow);
    game::Adventurer* figure = w.map->CreateAdventurer();
    ASSERT_TRUE(figure);
    EXPECT_TRUE(engine::math::Approximately(figure->transform().Position(), w.map->GetTilePosition(0, 0)));
    EXPECT_TRUE(engine::math::Approximately(figure->transform().Forward(), Vec3(1, 0, 0)));
    // The first argument is an index into the route, not a column. Index 0 is the start, so 1 is
    // the tile at (1,0), which must begin to pop up at once, before any frame has run.
    w.map->MoveAdventurer(1, 0.5f);
    EXPECT_TRUE(w.Tile(1, 0)->IsScaling());
    w.hw.Step(40);
    EXPECT_TRUE(engine::math::Approximately(figure->transform().Position(), w.map->GetTilePosition(1, 0)));
}

} // namespace
