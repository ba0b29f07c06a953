// The connector-driven room generator and the room placement test, on the scene's tile templates
// and real overlaps.
#include "support/TestSupport.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/maze/QuitLocationRoot.h"
#include "game/maze/Room.h"
#include "game/maze/RoomConnector.h"
#include "game/maze/RoomGenerator.h"
#include "game/maze/RoomSettings.h"
#include "game/persistence/GameData.h"
#include "scenes/maze/MazeTemplates.h"
#include "scenes/maze/RoomTileTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using engine::SceneObject;
using engine::Vec3;
using game::Room;
using game::RoomConnector;
using RT = game::Room::RoomType;

namespace {

// Runs the room generator and the room placement test in a headless world and reads the outcome
// from the scene tree, the connectors' flags and the captured log. Generator() builds a disabled
// generator and points the settings field at its settings component, so it has to run before a
// test fills in tiles and counts. A test then calls CreateRooms directly, or enables the generator
// and steps the world so that it starts by itself. Place stands single tiles for the placement
// test, which needs no generator.
class RoomGeneratorTest : public ::testing::Test {
protected:
    testing_support::HeadlessWorld hw;
    engine::World& world() { return hw.world(); }

    // A generator whose Start does not run: the test calls CreateRooms itself.
    game::RoomGenerator& Generator() {
        SceneObject* o = world().CreateObject("RoomGenerator");
        settings = &o->AddComponent<game::RoomSettings>();
        auto& g = o->AddComponent<game::RoomGenerator>();
        g.m_settings = settings;
        g.m_connectorRootName = scenes::maze::kTileConnectorRoot;
        // Disabled before the first step, which leaves the test time to fill in the settings;
        // enabling it again lets the next hw.Step start the generation.
        g.SetEnabled(false);
        return g;
    }
    Room& Place(RT shape, const Vec3& at, float yaw = 0) {
        SceneObject* o = world().Instantiate(scenes::maze::TileTemplate(shape), nullptr);
        o->transform().SetPosition(at);
        o->transform().SetEulerAngles({0, yaw, 0});
        return *o->GetComponent<Room>();
    }
    game::RoomSettings* settings = nullptr;
};

// Every tile below the generator (the start tile and what hangs on it, depth first).
void CollectTiles(SceneObject& o, std::vector<Room*>& out) {
    // Only active tiles are listed, but the walk still goes down through inactive objects, since a
    // hung tile lies below a connector of the tile before it.
    if (auto* r = o.GetComponent<Room>(); r && o.ActiveSelf()) out.push_back(r);
    for (const auto& c : o.Children()) CollectTiles(*c, out);
}

} // namespace

TEST_F(RoomGeneratorTest, EmptyBagPlacesOnlyTheStartTile) {
    auto& g = Generator();
    // No tile count is set, so nothing is there to hang on the start tile's doorways.
    settings->StartTile = scenes::maze::TileTemplate(RT::Cross);
    g.SetEnabled(true);
    hw.Step(); // generation runs when the generator starts
    std::vector<Room*> tiles;
    CollectTiles(g.gameObject(), tiles);
    EXPECT_EQ(tiles.size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("Generation End : Remaining Tiles = 0"));
    EXPECT_FALSE(engine::Log::Contains("Stopping Generation"));
}

TEST_F(RoomGeneratorTest, BagThatFitsNowhereStopsAfterOnePass) {
    auto& g = Generator();
    settings->StartTile = scenes::maze::TileTemplate(RT::End);
    // The tile in the cross slot cannot be hung on the start tile, so all three stay in the bag
    // and both messages report 3.
    settings->TileCross = scenes::maze::ClosedTileTemplate();
    settings->CrossTileCount = 3;
    g.CreateRooms();
    EXPECT_TRUE(engine::Log::Contains("Stopping Generation. Remaining Tiles = 3"));
    EXPECT_TRUE(engine::Log::Contains("Generation End : Remaining Tiles = 3"));
    std::vector<Room*> tiles;
    CollectTiles(g.gameObject(), tiles);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_FALSE(tiles[0]->Connectors()[0]->IsConnected) << "a doorway no tile fits stays free";
}

TEST_F(RoomGeneratorTest, DeadEndIsTurnedUntilItsDoorwayFacesBack) {
    auto& g = Generator();
    settings->StartTile = scenes::maze::TileTemplate(RT::End); // doorway Up (+z)
    settings->TileDeadEnd = scenes::maze::TileTemplate(RT::End);
    settings->DeadendTileCount = 1;
    g.CreateRooms();
    EXPECT_TRUE(engine::Log::Contains("Generation End : Remaining Tiles = 0"));

    Room& start = *g.StartTile()->GetComponent<Room>();
    RoomConnector& door = *start.Connectors()[0];
    // The new tile is a child of the connector it hangs on, not of the generator, which is why the
    // search starts at the door.
    ASSERT_EQ(door.transform().ChildCount(), 1);
    Room* hung = door.transform().GetChild(0)->gameObject().GetComponent<Room>();
    ASSERT_NE(hung, nullptr);
    // No local offset together with a world position one room size north means that the connector
    // itself stands at the centre of the neighbouring place.
    EXPECT_TRUE(engine::math::Approximately(hung->transform().LocalPosition(), Vec3(0)));
    EXPECT_TRUE(engine::math::Approximately(hung->transform().Position(), Vec3(0, 0, game::room::kSize)));
    ASSERT_EQ(hung->Connectors().size(), 1u);
    // The vector runs opposite to the way the doorway faces: +z here stands for a doorway that
    // opens towards -z.
    EXPECT_TRUE(engine::math::Approximately(hung->Connectors()[0]->GetDirectionVectorFromRoom(), Vec3(0, 0, 1)))
        << "turned twice: its doorway faces Down, back to the start tile";
    EXPECT_TRUE(door.IsConnected);
    EXPECT_TRUE(hung->Connectors()[0]->IsConnected);
}

TEST_F(RoomGeneratorTest, FullBagBuildsATreeWithOneRoomPerPlace) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        // A fixed seed makes the random choices repeatable, so a failing layout can be built again
        // from the traced number.
        engine::Random::Seed(seed);
        auto& g = Generator();
        scenes::maze::ConfigureDefaultRoomSettings(*settings);
        g.SetEnabled(true);
        hw.Step(); // generation runs in the frame loop, rejected tiles and all
        std::vector<Room*> tiles;
        CollectTiles(g.gameObject(), tiles);
        EXPECT_GT(tiles.size(), 4u);
        // This search includes inactive rooms while CollectTiles skips them, so equal counts mean
        // that no switched-off tile lingers in the tree.
        EXPECT_EQ(g.gameObject().GetComponentsInChildren<Room>(true).size(), tiles.size()) << "a rejected tile is left";
        std::set<std::pair<long, long>> places;
        for (Room* r : tiles) {
            // In units of the room size each centre should be a whole number, and the rounded pair
            // serves as the key of the place.
            const Vec3 p = r->transform().Position() / game::room::kSize;
            EXPECT_TRUE(places.emplace(std::lround(p.x), std::lround(p.z)).second) << "two rooms share a place";
            // Rounding alone would hide a misplaced tile: one at 1.4 would count as place 1, so
            // the distance to the whole number is checked too.
            EXPECT_NEAR(p.x, std::round(p.x), 1e-3f);
            EXPECT_NEAR(p.z, std::round(p.z), 1e-3f);
        }
        // The next seed builds at the same spot, and rooms left standing would be found by its
        // overlap tests.
        world().DestroyImmediate(&g.gameObject());
    }
}

// The room under test stands at the origin as a straight (doorways Up and Down) hung by its Down
// doorway; its Up doorway meets whatever stands one room to the north.
TEST_F(RoomGeneratorTest, PlacementTestNeedsTheNeighbourToOpenBack) {
    struct Case {
        const char* what;
        int neighbour; // 0 none, 1 dead end opening south, 2 dead end opening north, 3 untagged box
        bool valid;
    };
    const Case cases[] = {
        {"nothing there", 0, true},
        {"neighbour opens back", 1, true},
        {"neighbour turns a wall", 2, false},
        {"something that is no room", 3, true},
    };
    const float size = game::room::kSize;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The third case logs the invalid-room message and the fourth expects none, so each case
        // needs an empty log.
        engine::Log::ClearCaptured();
        Room& self = Place(RT::Straight, {0, 0, 0});
        // As the vector is opposite to the doorway's facing, +z fetches the Down doorway and -z
        // the Up one.
        RoomConnector* down = self.GetConnectorInDirection({0, 0, 1});
        RoomConnector* up = self.GetConnectorInDirection({0, 0, -1});
        ASSERT_TRUE(down && up);
        SceneObject* other = nullptr;
        // An End tile opens north when unturned; a yaw of 180 turns its doorway south, towards the
        // room under test.
        if (c.neighbour == 1 || c.neighbour == 2) other = &Place(RT::End, {0, 0, size}, c.neighbour == 1 ? 180.f : 0.f).gameObject();
        if (c.neighbour == 3) {
            other = world().CreateObject("Crate");
            other->transform().SetPosition({0, 1, size});
            other->AddComponent<engine::BoxCollider>();
        }
        // The argument is the doorway the room hangs by; the verdict then depends on what the Up
        // doorway meets.
        EXPECT_EQ(self.IsRoomInValidPlace(*down), c.valid);
        EXPECT_EQ(engine::Log::Contains("Is Invalid Room! : Connector is facinf wall"), !c.valid);
        // Accepting the place also links the two facing doorways, so the flag is set on both rooms
        // and not just on the one tested.
        if (c.neighbour == 1) {
            EXPECT_TRUE(other->GetComponent<Room>()->Connectors()[0]->IsConnected);
            EXPECT_TRUE(up->IsConnected);
        }
        // Both go at once, because the next case places its rooms on the same spots.
        world().DestroyImmediate(&self.gameObject());
        if (other) world().DestroyImmediate(other);
    }
}

TEST_F(RoomGeneratorTest, QuitLocationShowsOnlyWhenSkippingIsOffered) {
    SceneObject* data = world().CreateObject("GameData");
    auto& local = data->AddComponent<game::LocalData>();
    data->AddComponent<game::GameData>();
    for (bool skip : {true, false}) {
        // Set before the quit object exists, so its component starts with this round's value.
        local.IsSkipTurnEnabled = skip;
        SceneObject* quit = world().CreateObject("QuitLocation");
        quit->AddComponent<game::QuitLocationRoot>();
        hw.Step(2);
        // With skipping offered the object stays active and loses the component; without it the
        // object is inactive and still carries the component.
        EXPECT_EQ(quit->ActiveSelf(), skip);
        EXPECT_EQ(quit->GetComponent<game::QuitLocationRoot>() == nullptr, skip) << "it removes itself when shown";
    }
}
