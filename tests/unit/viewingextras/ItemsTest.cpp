// Items: the chooser's rules, the record → file → playback round trip through the data folder, a
// table that does not fit its level, and the packaged tables of every level.
#include "unit/maze/MazeTestSupport.h"

#include "engine/app/Device.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/foundation/Utility.h"
#include "game/maze/Item.h"
#include "game/maze/ItemCreator.h"
#include "game/maze/ItemManager.h"
#include "game/maze/ItemRecorder.h"
#include "game/maze/Room.h"
#include "scenes/game/ViewingExtras.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace game;
using Mode = LocalData::MapObjectRecordMode;
using Kind = Item::ItemTypes;
using engine::Vec3;

namespace {

bool Logged(const std::string& text) {
    for (const auto& line : engine::Log::Captured())
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A maze with the game scene's item manager and recorder beside its generator.
struct ItemWorld : maze_test::MazeWorld {
    ItemWorld(Mode mode, int level, uint64_t seed, game::GameDefine::GameMode gameMode = game::GameDefine::GameMode::Normal)
        : MazeWorld(gameMode) {
        engine::Random::Seed(seed);
        local->ObjectRecordMode = mode;
        local->SelectedLevel = level;
        manager = &object->AddComponent<ItemManager>();
        for (int k = 0; k < 4; ++k) manager->m_itemList.push_back({scenes::ItemTemplate(k), 0});
        recorder = &object->AddComponent<ItemRecorder>();
        recorder->m_recordTime = 0.25f;
        engine::Resources::AddSearchPath(hw.dataDir());
    }
    ~ItemWorld() { engine::Resources::ResetSearchPaths(); }
    // Builds the maze and runs the frames until its rooms' creators have placed their items.
    void Furnish(const std::string& table) {
        Build(table);
        hw.Step(2);
    }

    // The kinds in each room, in spot order, as the table writes them ("-1" for none).
    std::string Cell(int x, int y) const {
        Room* room = RoomAt(x, y);
        if (!room) return "-1";
        std::map<int, int> bySpot;
        for (Item* item : room->gameObject().GetComponentsInChildren<Item>()) bySpot[item->Index] = static_cast<int>(item->Type());
        if (bySpot.empty()) return "-1";
        std::string s;
        for (auto [spot, kind] : bySpot) s += (s.empty() ? "" : "_") + std::to_string(kind);
        return s;
    }
    std::string Table() const {
        std::string s;
        for (int y = 0; y < grid->Height(); ++y) {
            for (int x = 0; x < grid->Width(); ++x) s += Cell(x, y) + ",";
            s += "\n";
        }
        return s;
    }

    ItemManager* manager = nullptr;
    ItemRecorder* recorder = nullptr;
};

// Four spots at the corners of every ordinary room; the start, goal and unique rooms have none.
constexpr const char* kThreeByThree = "4_s_v0,5,8_v1,\n15,15,6,\n4_g,5_u0,10_v2,\n";

TEST(ItemRulesTest, NoKindTwiceInARoomNorTwiceInARowAndAFullRoomRepeatsOnlyThen) {
    ItemWorld w(Mode::None, 42, 7);
    w.Furnish(kThreeByThree);
    ASSERT_EQ(w.hw.world().FindObjectOfType<ItemRecorder>(), nullptr) << "no recorder without a record mode";
    EXPECT_FALSE(std::filesystem::exists(w.hw.dataDir() / "Tables")) << "nothing is written";
    // Rooms of the maze: every spot filled, four different kinds.
    for (auto [x, y] : {std::pair{1, 0}, {2, 0}, {2, 1}, {2, 2}}) {
        const std::string cell = w.Cell(x, y);
        EXPECT_EQ(cell.size(), 7u) << cell;
        for (char k : {'0', '1', '2', '3'}) EXPECT_NE(cell.find(k), std::string::npos) << cell;
    }
    for (auto [x, y] : {std::pair{0, 0}, {0, 2}, {1, 2}}) EXPECT_EQ(w.Cell(x, y), "-1") << "start, goal, unique";

    // The chooser itself, on one room: four kinds, then a repeat only because the room holds all,
    // and never the kind chosen just before.
    Room* room = w.RoomAt(1, 0);
    ItemCreator* creator = room->gameObject().GetComponentInChildren<ItemCreator>(true);
    ASSERT_NE(creator, nullptr);
    engine::Log::ClearCaptured();
    Kind previous = w.manager->LastItemSpawned();
    for (int i = 0; i < 40; ++i) {
        const Kind k = w.manager->SelectTemplate(*creator, true, true);
        EXPECT_NE(k, previous) << "draw " << i;
        previous = k;
    }
    EXPECT_TRUE(Logged("Already has item but is the only possible item : Item = "));
    EXPECT_EQ(w.manager->m_itemList[0].Count + w.manager->m_itemList[1].Count + w.manager->m_itemList[2].Count +
                  w.manager->m_itemList[3].Count,
              4 * ItemManager::START_COUNT - 40 - 16) << "each accepted kind is counted off (16 placed in the rooms)";
}

TEST(ItemTest, InTimeTrialAnItemCanBeWatchedOnceAndThenDarkens) {
    for (auto mode : {game::GameDefine::GameMode::Normal, game::GameDefine::GameMode::Time}) {
        ItemWorld w(Mode::None, 42, 2, mode);
        w.Furnish(kThreeByThree);
        std::vector<Item*> items = w.hw.world().FindObjectsOfType<Item>();
        ASSERT_EQ(items.size(), 16u);
        Item& item = *items.front();
        EXPECT_EQ(item.IsWatchable, mode == game::GameDefine::GameMode::Time);
        // It stands turned towards its room's centre, upright.
        const Vec3 toRoom = Utility::FindRoot(item.gameObject()).transform().Position() - item.transform().Position();
        EXPECT_GT(glm::dot(glm::normalize(Vec3(toRoom.x, 0, toRoom.z)), item.transform().Forward()), 0.999f);
        auto* mesh = item.gameObject().GetComponentInChildren<engine::MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        const engine::Color before = mesh->GetMaterial()->GetColor();
        const engine::Color other = items.back()->gameObject().GetComponentInChildren<engine::MeshRenderer>()->GetMaterial()->GetColor();
        item.OnWatched();
        EXPECT_FALSE(item.IsWatchable);
        EXPECT_NEAR(mesh->GetMaterial()->GetColor().r, before.r * 0.35f, 1e-5f);
        EXPECT_EQ(items.back()->gameObject().GetComponentInChildren<engine::MeshRenderer>()->GetMaterial()->GetColor().r, other.r)
            << "only the watched item darkens";
    }
}

TEST(ItemRecorderTest, CellsWriteInSpotOrderAndReadUpToTheFirstEmptyMark) {
    testing_support::HeadlessWorld hw;
    auto& recorder = hw.world().CreateObject("r")->AddComponent<ItemRecorder>();
    CSVReader table("//");
    table.LoadText("// two rooms and a gap\n2_-1_3,1_0_3,-1,\n");
    recorder.SetupFromCsv(table, 3, 1);
    EXPECT_EQ(recorder.ConvertToString(), (std::vector<std::vector<std::string>>{{"2", "1_0_3", "-1"}}));
    EXPECT_EQ(recorder.CreateRoomItemString(5, 5), "-1") << "outside the table";
}

TEST(ItemRecorderTest, ABadPartLeavesItsWholeRoomBareWhereverItStands) {
    for (const char* cell : {"x_1", "1_x", "0_3_x"}) {
        testing_support::HeadlessWorld hw;
        auto& recorder = hw.world().CreateObject("r")->AddComponent<ItemRecorder>();
        CSVReader table("//");
        table.LoadText(std::string(cell) + ",2,\n");
        recorder.SetupFromCsv(table, 2, 1);
        EXPECT_EQ(recorder.ConvertToString(), (std::vector<std::vector<std::string>>{{"-1", "2"}})) << cell;
    }
}

TEST(ItemRecorderTest, ItemsRecordedOutOfSpotOrderAreWrittenInSpotOrderKeepingTheOrderOfOneSpot) {
    ItemWorld w(Mode::Playback, 44, 1); // no table for level 44: the recorder stays, its rooms empty
    w.Furnish(kThreeByThree);
    ItemCreator* creator = w.RoomAt(1, 0)->gameObject().GetComponentInChildren<ItemCreator>();
    ASSERT_NE(creator, nullptr);
    w.recorder->SetupEmptyList(3, 3);
    w.recorder->RecordItem(Kind(3), *creator, 2);
    w.recorder->RecordItem(Kind(1), *creator, 0);
    w.recorder->RecordItem(Kind(2), *creator, 1);
    w.recorder->RecordItem(Kind(0), *creator, 0);
    EXPECT_EQ(w.recorder->CreateRoomItemString(1, 0), "1_0_2_3");
}

TEST(ItemRecorderTest, RecordWritesTheDataFolderTableAndPlaybackFurnishesTheSameRooms) {
    engine::Device::SetDev(true); // recording is a developer's run
    std::string recorded;
    {
        ItemWorld w(Mode::Record, 42, 11);
        w.Furnish(kThreeByThree);
        w.hw.Step(30);
        const std::filesystem::path file = w.hw.dataDir() / "Tables/Items/Item42.csv";
        ASSERT_TRUE(std::filesystem::exists(file));
        EXPECT_TRUE(Logged("save path = " + file.string()));
        EXPECT_TRUE(Logged("Finished Saving!!"));
        EXPECT_EQ(w.hw.world().FindObjectOfType<ItemRecorder>(), nullptr) << "the recorder goes once it has written";
        recorded = ReadFile(file);
        EXPECT_EQ(recorded, w.Table());
        // Nothing lands in the working directory, where the authoring tool would keep its tables.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "Assets"));
    }
    engine::Device::SetDev(false);

    // Playback, in a fresh scene with another seed, reads the file back through the resource store.
    ItemWorld again(Mode::Playback, 42, 999);
    std::filesystem::create_directories(again.hw.dataDir() / "Tables/Items");
    std::ofstream(again.hw.dataDir() / "Tables/Items/Item42.csv") << recorded;
    again.Furnish(kThreeByThree);
    EXPECT_EQ(again.Table(), recorded);
    EXPECT_FALSE(Logged("ERROR - error in finding recorded item"));
}

TEST(ItemRecorderTest, RecordModeNeedsADevelopersRun) {
    ItemWorld w(Mode::Record, 42, 3);
    w.Furnish(kThreeByThree);
    w.hw.Step(30);
    EXPECT_EQ(w.local->ObjectRecordMode, Mode::None);
    EXPECT_FALSE(std::filesystem::exists(w.hw.dataDir() / "Tables"));
}

TEST(ItemRecorderTest, ATableThatDoesNotFitIsRefusedCellByCell) {
    ItemWorld w(Mode::Playback, 43, 5);
    std::filesystem::create_directories(w.hw.dataDir() / "Tables/Items");
    // Row 0: a short cell (two of four spots), a cell naming kind 7, and one column too few.
    // Row 1: not numbers. Row 2 is missing.
    std::ofstream(w.hw.dataDir() / "Tables/Items/Item43.csv") << "-1,2_1,0_7_1_2,\n-1,-1,x_1,\n";
    w.Furnish(kThreeByThree);
    EXPECT_TRUE(Logged("does not fit the level's 3 x 3 rooms"));
    EXPECT_TRUE(Logged("has \"x_1\" in row 1, column 2"));
    EXPECT_TRUE(Logged("ERROR - error in finding recorded item"));
    EXPECT_EQ(w.Cell(1, 0), "2_1") << "the spots the cell names, nothing at the others";
    EXPECT_EQ(w.Cell(2, 0), "0_1_2") << "kind 7 is no kind: that spot stays empty";
    EXPECT_EQ(w.Cell(2, 1), "-1");
    EXPECT_EQ(w.Cell(2, 2), "-1") << "a row the table lacks";
}

// A drawing (played from the editor or by --map) is no packaged level: whatever level is selected,
// its items are chosen at random, every ordinary room with all four spots taken.
TEST(ItemRecorderTest, ADrawnMapIsFurnishedAtRandomNotFromTheSelectedLevelsTable) {
    ItemWorld w(Mode::Playback, 1, 7); // level 1's table leaves two of these rooms bare
    w.local->PlayMap = {"Drawn", {{"4_s_v0", "5", "8_v1"}, {"15", "15", "6"}, {"4_g", "5_u0", "10_v2"}}};
    w.Furnish(kThreeByThree);
    EXPECT_FALSE(Logged("Tables/Items/Item1"));
    EXPECT_TRUE(Logged("chosen at random"));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            Room* room = w.RoomAt(x, y);
            if (room && !room->IsTarget && !room->HasUnique()) {
                EXPECT_EQ(w.Cell(x, y).size(), 7u) << "room " << x << "," << y;
            }
        }
}

// Every packaged level, plain and mirrored, is furnished from its table without a refused cell.
TEST(PackagedItemTablesTest, EveryLevelIsFurnishedFromItsOwnTable) {
    struct Case {
        int level;
        game::GameDefine::GameMode mode;
    };
    std::vector<Case> cases{{0, game::GameDefine::GameMode::Tutorial}};
    for (int level = 1; level <= 16; ++level) {
        cases.push_back({level, game::GameDefine::GameMode::Normal});
        cases.push_back({level, game::GameDefine::GameMode::Reverse});
    }
    for (const Case& c : cases) {
        ItemWorld w(Mode::Playback, c.level, 1, c.mode);
        w.generator->m_fileName = "Level";
        w.object->SetActive(true); // the generator loads the level's map itself
        w.hw.Step(4);
        EXPECT_FALSE(Logged("ERROR")) << "level " << c.level << " mode " << static_cast<int>(c.mode);
        EXPECT_FALSE(Logged("No item table")) << "level " << c.level;
        int furnished = 0;
        for (int y = 0; y < w.grid->Height(); ++y)
            for (int x = 0; x < w.grid->Width(); ++x)
                if (Room* room = w.RoomAt(x, y); room && !room->IsTarget && !room->HasUnique()) {
                    EXPECT_EQ(w.Cell(x, y).size(), 7u) << "level " << c.level << " room " << x << "," << y;
                    ++furnished;
                }
        EXPECT_GT(furnished, 0);
        engine::Log::ClearCaptured();
    }
}

} // namespace
