/*
 * Checks how map-table text and generated nodes become room cells, and how room codes relate to
 * doorways, shapes and turns. Text goes through a CSVReader into a MapData, in normal or reverse
 * mode, and the cells it returns are compared with expected ones; malformed text must end in a
 * FormatError that names the fault. The room-code tests walk codes 0 to 15 and hold separate rules
 * against each other, so a change to one of them shows up as a disagreement. Tests that look at
 * log lines start the capture before they read a table and stop it at the end.
 */
#include "game/foundation/CSVReader.h"
#include "game/foundation/Errors.h"
#include "game/maze/MapData.h"
#include "game/maze/RoomTypeGenerator.h"

#include "engine/core/Log.h"
#include "MazeTestSupport.h"

#include <gtest/gtest.h>

using game::CSVReader;
using game::Directions;
using game::MapData;
using Mode = game::GameDefine::GameMode;

namespace {

// The reader is gone when this returns, so the MapData must hold everything it needs itself. A
// FormatError passes through to the caller.
MapData Read(const std::string& text, Mode mode = Mode::Normal) {
    CSVReader r("//");
    r.LoadText(text);
    return MapData(r, mode);
}

// The expected state of one cell, with x as the column and y as the row, both from zero. The
// target is the number of the Target enumerator, so it depends on that enum's order.
struct CellExpect {
    int x, y, code;
    int view;   // −1: none
    int target; // 0 none, 1 start, 2 goal
    bool unique;
};

void ExpectCells(const MapData& m, const std::vector<CellExpect>& cells) {
    for (const auto& e : cells) {
        const auto& c = m.GetData(e.x, e.y);
        SCOPED_TRACE(testing::Message() << "cell " << e.x << "," << e.y);
        EXPECT_EQ(c.Type, e.code);
        EXPECT_EQ(c.HasCameraLocator(), e.view >= 0);
        // The ID is compared only where a viewpoint is expected; for the other cells the check
        // above is enough.
        if (e.view >= 0) {
            EXPECT_EQ(c.LocatorID(), e.view);
        }
        EXPECT_EQ(static_cast<int>(c.Target), e.target);
        EXPECT_EQ(c.HasUniqueObject(), e.unique);
    }
}

} // namespace

TEST(MapData, SampleInNormalPlay) {
    MapData m = Read(maze_test::kSample);
    EXPECT_EQ(m.NumRows(), 3);
    EXPECT_EQ(m.NumColumns(), 3);
    EXPECT_EQ(m.NumberOfViews(), 3);
    ExpectCells(m, {{0, 0, 4, 0, 1, false}, {1, 0, 5, -1, 0, false}, {2, 0, 8, 1, 0, false},
                    {0, 1, 15, -1, 0, false}, {1, 1, 15, -1, 0, false}, {2, 1, 6, -1, 0, false},
                    {0, 2, 4, -1, 2, false}, {1, 2, 5, -1, 0, true}, {2, 2, 10, 2, 0, false}});
    // Zero is a valid unique object ID, so presence has to be asked with HasUniqueObject and not
    // by testing the ID.
    EXPECT_EQ(m.GetData(1, 2).UniqueObjectID(), 0);
}

TEST(MapData, SampleInReverseModeIsMirrored) {
    engine::Log::StartCapture();
    // Lines captured by earlier tests must go, because the lines are counted below.
    engine::Log::ClearCaptured();
    MapData m = Read(maze_test::kSample, Mode::Reverse);
    // Column x becomes 2 - x and each code swaps Left and Right: the start, code 4 (open Right) at
    // (0,0), becomes code 2 (open Left) at (2,0). Codes 5, 6 and 15 look the same mirrored. The
    // unique object at (1,2) is dropped in this mode.
    ExpectCells(m, {{0, 0, 7, 1, 0, false}, {1, 0, 5, -1, 0, false}, {2, 0, 2, 0, 1, false},
                    {0, 1, 6, -1, 0, false}, {1, 1, 15, -1, 0, false}, {2, 1, 15, -1, 0, false},
                    {0, 2, 9, 2, 0, false}, {1, 2, 5, -1, 0, false}, {2, 2, 2, -1, 2, false}});
    int lines = 0;
    // rfind with position 0 matches only at the start of the line, and the comparison adds 1 for a
    // match. The expected 9 is the number of cells in the 3 by 3 table.
    for (const auto& l : engine::Log::Captured()) lines += l.text.rfind("GetLocatorId: ID = ", 0) == 0;
    EXPECT_EQ(lines, 9);
    engine::Log::StopCapture();
}

TEST(MapData, CellStringTags) {
    engine::Log::StartCapture();
    MapData m = Read("15_v3,5_x,3_m-1,3_m0,6_u2,7_v1_v4,0_f\n1,2,// note\n");
    // The second line has cells before its "//", yet it makes no row: a line with the comment mark
    // anywhere in it is dropped whole.
    EXPECT_EQ(m.NumRows(), 1);
    EXPECT_TRUE(m.GetData(0, 0).IsEmptyRoom());
    EXPECT_EQ(m.NumberOfViews(), 3); // 15_v3 counts, 7_v1_v4 counts twice
    // An unknown tag is logged and skipped, not rejected, and the cell keeps its room code 5.
    EXPECT_TRUE(engine::Log::Contains("Invalid Locator: x"));
    EXPECT_EQ(m.GetData(1, 0).Type, 5);
    // A ghost ID of -1 means no ghost, while 0 in the next cell is a real one.
    EXPECT_FALSE(m.GetData(2, 0).HasGhostLocator());
    EXPECT_TRUE(m.GetData(3, 0).HasGhostLocator());
    EXPECT_EQ(m.GetData(3, 0).GhostLocatorID(), 0);
    EXPECT_TRUE(m.GetData(4, 0).HasUniqueObject());
    EXPECT_EQ(m.GetData(4, 0).UniqueObjectID(), 2);
    // With two viewpoint tags in one cell the later one wins, so the ID is 4 and not 1, although
    // both were counted above.
    EXPECT_EQ(m.GetData(5, 0).LocatorID(), 4);
    EXPECT_TRUE(m.GetData(6, 0).IsFlippedFloor);
    EXPECT_FALSE(Read("6_u2", Mode::Reverse).GetData(0, 0).HasUniqueObject());
    engine::Log::StopCapture();
}

TEST(MapData, MalformedTablesAreRejectedNamingTheCell) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Rows and columns in the messages count from zero. For a short row the column is the first
    // missing cell: a row of 1 cell where 2 are needed is reported at column 1.
    const Case cases[] = {
        {"5,5\n5\n", "row 1, column 1: the row holds 1 cells but the first row holds 2"},
        {"5,5\n\n5,5\n", "row 1, column 0: the row is empty"},
        {"5,x\n", "row 0, column 1: room code \"x\" is not a number"},
        {"5,16\n", "row 0, column 1: room code 16 is outside 0-15"},
        {"5,-1\n", "room code -1 is outside 0-15"},
        {"5__s\n", "row 0, column 0: the cell \"5__s\" has an empty part"},
        {"5_s_\n", "has an empty part"},
        {"5_vx\n", "viewpoint ID \"x\" is not a number"},
        {"5_v\n", "viewpoint ID \"\" is not a number"},
        {"5_m1.5\n", "ghost ID \"1.5\" is not a number"},
        {"5_ux\n", "unique object ID \"x\" is not a number"},
        {"// only a comment\n", "the table has no rows"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Read(c.text);
            // ADD_FAILURE does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const game::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(MapData, GeneratedNodesConvert) {
    game::AutoMazeNode upLeft;
    upLeft.is_up = upLeft.is_left = true;
    upLeft.view_id = 3;
    game::AutoMazeNode none;
    game::AutoMazeNode unique;
    unique.is_down = true;
    unique.is_unique = true;
    unique.is_goal = unique.is_start = true;
    // The outer list holds rows and the inner one the cells of a row, so this is a map one row
    // high and three columns wide.
    MapData m({{upLeft, none, unique}});
    EXPECT_EQ(m.GetData(0, 0).Type, 10);
    EXPECT_EQ(m.GetData(0, 0).LocatorID(), 3);
    // A node with no open side becomes the empty room.
    EXPECT_TRUE(m.GetData(1, 0).IsEmptyRoom());
    EXPECT_FALSE(m.GetData(1, 0).HasCameraLocator());
    EXPECT_EQ(m.GetData(2, 0).Type, 1);
    EXPECT_TRUE(m.GetData(2, 0).HasUniqueObject());
    // A generated node has only a flag for its unique object, and the ID comes out as 0.
    EXPECT_EQ(m.GetData(2, 0).UniqueObjectID(), 0);
    EXPECT_TRUE(m.GetData(2, 0).IsGoal()); // goal wins over start
    // The first node has view ID 3 and its cell reports it, yet the count stays 0 for a map made
    // from nodes.
    EXPECT_EQ(m.NumberOfViews(), 0);
}

TEST(RoomCodes, EveryCodeMatchesItsDoorwaysBothWays) {
    // The generated-node conversion, the editor-node rule and the direction list agree on every code.
    const game::RoomTypeGenerator gen;
    for (int code = 0; code <= 15; ++code) {
        SCOPED_TRACE(code);
        const auto open = game::OpenSidesOfRoomCode(code);
        game::DirectionSlots slots{};
        game::AutoMazeNode node;
        for (Directions d : open) {
            // The slots are indexed by the value of Directions, while the node has one flag for
            // each side; both are filled from the same list, so the two conversions below get the
            // same doorways.
            slots[static_cast<size_t>(d)] = true;
            node.is_up |= d == Directions::Up;
            node.is_down |= d == Directions::Down;
            node.is_left |= d == Directions::Left;
            node.is_right |= d == Directions::Right;
        }
        EXPECT_EQ(gen.GetRoomID(slots), code);
        EXPECT_EQ(MapData::GetRoomTypeOfAutoMaze(node), code);
        EXPECT_EQ(game::RoomTypeGenerator::GetRoomTypeFromID(code), gen.GetRoomTypeFromPathCount(slots));
        // Mirroring swaps Left and Right only.
        game::DirectionSlots mirrored = slots;
        // Indexes 2 and 3 must be Left and Right in Directions; a reordered enum would make this
        // swap other sides.
        std::swap(mirrored[2], mirrored[3]);
        EXPECT_EQ(game::RoomTypeGenerator::GetMirrorRoomID(code), gen.GetRoomID(mirrored));
    }
    // Codes outside 0 to 15, above or below, mirror to the empty room's code 15.
    EXPECT_EQ(game::RoomTypeGenerator::GetMirrorRoomID(16), 15);
    EXPECT_EQ(game::RoomTypeGenerator::GetMirrorRoomID(-3), 15);
    const game::UIRoomDirectionGenerator lines;
    EXPECT_EQ(lines.CreateLineDirectionFromType(12), (std::vector<Directions>{Directions::Up, Directions::Down, Directions::Left}));
    // The cross has all four sides open but still gives no line directions, just like the empty
    // room.
    EXPECT_TRUE(lines.CreateLineDirectionFromType(0).empty());
    EXPECT_TRUE(lines.CreateLineDirectionFromType(15).empty());
}

TEST(RoomCodes, EveryCodeIsItsShapeTurnedByItsYaw) {
    // The room templates, the look and the 2D map all turn a shape's one model by the code's yaw:
    // turning the shape's own doorways by it must give exactly the code's.
    using S = game::RoomShape;
    // The shapes are written out by hand, indexed by code, so the game's own table is not checked
    // against itself.
    const S shapes[16] = {S::Cross, S::End, S::End, S::End, S::End, S::Straight, S::Straight, S::L,
                          S::L,     S::L,   S::L,   S::T,   S::T,   S::T,        S::T,        S::Empty};
    for (int code = 0; code < 16; ++code) {
        SCOPED_TRACE(code);
        const game::RoomCode& entry = game::RoomCodeOf(code);
        EXPECT_EQ(entry.shape, shapes[code]);
        EXPECT_EQ(game::TurnOpenings(game::BaseOpenings(entry.shape).Slots(), entry.yaw), entry.open.Slots());
    }
    // Code 4 (open Right) is the Up-facing dead end turned a quarter clockwise; codes outside the
    // table are the empty room.
    EXPECT_FLOAT_EQ(game::RoomCodeOf(4).yaw, 90);
    EXPECT_FLOAT_EQ(game::RoomCodeOf(1).yaw, 180);
    EXPECT_EQ(game::RoomCodeOf(16).shape, S::Empty);
    EXPECT_EQ(game::RoomCodeOf(-1).open.Count(), 0);
}
