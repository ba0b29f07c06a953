// Saving and loading map tables, backups, the map list, the preview, and playing the drawing.
#include "EditorFixture.h"

#include "engine/ui/Text.h"
#include "game/editor/EditorButtons.h"
#include "game/editor/EditorMapFiles.h"
#include "game/editor/UIFileListContent.h"
#include "game/editor/UIFileLoadButton.h"
#include "game/editor/UINodeConverter.h"
#include "game/editor/UIUsedTileText.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/LevelRequest.h"
#include "game/gameflow/SceneFlow.h"
#include "game/maze/MapValidator.h"
#include "game/persistence/GameData.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

using editor_test::EditorTest;
namespace fs = std::filesystem;

namespace {

// Runs the editor against real map files in the headless world's data folder: tests draw with
// pointer strokes or write CSV text, press the editor's buttons, then compare the grid, the files
// on disk and the message window. A cell's text starts with a number for its open sides, followed
// by its marks; 15 is a cell without passages. The list, the loading and the preview catch up over
// later frames, so the tests step the world before they look.
class FilesTest : public EditorTest {
protected:
    fs::path MapFolder() { return hw.dataDir() / "Tables" / "Map"; }
    // A file that can't be opened gives an empty string rather than an error, so a missing file
    // shows up as a failed comparison with the expected text.
    std::string ReadFile(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The temporary stream closes at the end of its statement, so the whole text is on disk when
    // this returns. A list built earlier doesn't show the file until it is refreshed.
    void WriteMap(const std::string& name, const std::string& text) {
        fs::create_directories(MapFolder());
        std::ofstream(MapFolder() / (name + ".csv")) << text;
    }
    // A small valid maze: start (0,0) → (1,0) → (1,1) goal, two views.
    void DrawSmallMaze() {
        // One stroke makes both passages. The marks below go straight into the node data, without
        // the property panel, and view numbers count from 0 there.
        Drag({"Node0_0", "Node1_0", "Node1_1"});
        Node(0, 0).Data().IsStart = true;
        Node(0, 0).Data().ViewID = 0;
        Node(1, 0).Data().ViewID = 1;
        Node(1, 1).Data().IsGoal = true;
    }
    // The first press selects the list entry, the second starts the load. The load takes
    // START_FRAME_COUNT frames to show, so the grid is only worth reading after the extra steps.
    void LoadFromList(const std::string& name) {
        Press(name);
        Press("LoadButton");
        Step(game::UIFileLoadButton::START_FRAME_COUNT + 1);
    }
    // Gives an empty string when no window is open, where Get would record a failure and then
    // dereference null. Tests can therefore print it in any assertion.
    std::string Message() {
        engine::SceneObject* w = world.Find("MessageWindow");
        return w ? w->GetComponent<game::UIMessageWindow>()->Message() : std::string();
    }
    game::LocalData& Local() { return *game::GameData::CurrentLocalData(); }
    // Runs `f` once, inside the next frame's update.
    void InFrame(std::function<void()> f) {
        // Gets the call into the world's own update, where code that a test calls between steps
        // would not run.
        class Once : public engine::Component {
        public:
            explicit Once(std::function<void()> fn) : m_fn(std::move(fn)) {}

        protected:
            void Update() override {
                // The function is swapped out before it is called, so the later updates of this
                // component, which stays in the world, find it empty and do nothing.
                if (m_fn) std::exchange(m_fn, nullptr)();
            }

        private:
            std::function<void()> m_fn;
        };
        world.CreateObject("Once")->AddComponent<Once>(std::move(f));
        // Stepping before returning also keeps lambdas that capture the test's locals by reference
        // valid while they run.
        Step(2);
    }
};

TEST_F(FilesTest, ASaveWritesTheTableAndItsPreview) {
    DrawSmallMaze();
    Press("SaveButton");
    const fs::path file = MapFolder() / "Maze.csv";
    ASSERT_TRUE(fs::exists(file));
    // Traced: (0,0) opens right, 4; the corner (1,0) opens left and down, 8; (1,1) opens up, 3.
    // The other 22 cells are 15, and a comma follows the last cell of a row too.
    EXPECT_EQ(ReadFile(file),
              "4_s_v0,8_v1,15,15,15,\n15,3_g,15,15,15,\n15,15,15,15,15,\n15,15,15,15,15,\n15,15,15,15,15,\n");
    EXPECT_EQ(Get<engine::Text>("FileName").text(), "Maze");
    EXPECT_EQ(Get<engine::Text>("UsedTiles").text(), "I = 0\nL = 1\nT = 0\nEnd = 2");
    // The list names the new map first, above the samples.
    EXPECT_EQ(world.FindObjectsOfType<game::UIFileSelectButton>().front()->gameObject().Name(), "Maze");
    Step(3);
    EXPECT_EQ(world.FindObjectsWithTag(game::TagDefine::MAP_GENERATOR).size(), 1u);
    // One room for each of the three cells on the stroke; the cells marked 15 build none.
    EXPECT_EQ(world.FindObjectsWithTag(game::TagDefine::ROOM).size(), 3u);
}

TEST_F(FilesTest, TwoPreviewsInARowLeaveOneMaze) {
    DrawSmallMaze();
    Node(1, 0).Data().GhostID = 0;
    Node(1, 1).Data().GhostID = 1;
    auto& converter = *world.FindObjectOfType<game::UINodeConverter>();
    converter.GenerateMap(Grid().ConvertToData());
    Step(2);
    // Counted after a single preview instead of written as a number, so that locators left over
    // from a replaced maze would raise the later count above it.
    const size_t locators = world.FindObjectsWithTag(game::TagDefine::GHOST_LOCATOR).size();
    EXPECT_GE(locators, 1u);
    // Twice within one frame too, as buttons call it (from the frame's input step).
    InFrame([&] {
        // No frame passes between these two calls, so the second has to replace a maze requested
        // in the same update.
        converter.GenerateMap(Grid().ConvertToData());
        converter.GenerateMap(Grid().ConvertToData());
    });
    Step(3);
    EXPECT_EQ(world.FindObjectsWithTag(game::TagDefine::MAP_GENERATOR).size(), 1u);
    EXPECT_EQ(world.FindObjectsWithTag(game::TagDefine::ROOM).size(), 3u);
    EXPECT_EQ(world.FindObjectsWithTag(game::TagDefine::GHOST_LOCATOR).size(), locators);
    // A grid without lines builds no rooms.
    Press("ClearButton");
    converter.GenerateMap(Grid().ConvertToData());
    Step(3);
    EXPECT_TRUE(world.FindObjectsWithTag(game::TagDefine::ROOM).empty());
}

TEST_F(FilesTest, BackupsNeverReplaceEachOther) {
    WriteMap("Maze", "3_s_v0,\n1_g,\n");
    fs::create_directories(MapFolder() / "Backups");
    const std::string date = "20261224_041500";
    // Asking for a free path reserves nothing: the first backup below still gets this same name.
    EXPECT_EQ(game::EditorMapFiles::FreeBackupPath("Maze", date).filename(), "Maze_20261224_041500.csv");
    // The order matters: each pass leaves a file behind, and with the date fixed that file forces
    // the next suffix.
    for (const char* expected :
         {"Maze_20261224_041500.csv", "Maze_20261224_041500-2.csv", "Maze_20261224_041500-3.csv"})
        EXPECT_EQ(game::EditorMapFiles::BackUp("Maze", date)->filename(), expected);
    EXPECT_EQ(ReadFile(MapFolder() / "Backups" / "Maze_20261224_041500-3.csv"), "3_s_v0,\n1_g,\n");
    // The date has leading zeros and separators: two moments never share a text.
    const std::string now = game::UINodeConverter::CreateDateString();
    // Eight digits for the day, the underscore at index 8 and six digits for the time make 15.
    EXPECT_EQ(now.size(), 15u);
    EXPECT_EQ(now[8], '_');
}

TEST_F(FilesTest, APlainSaveKeepsTheMazeItWouldReplace) {
    WriteMap("Maze", "3_s_v0,\n1_g,\n"); // drawn earlier, not the one loaded now
    DrawSmallMaze();
    Press("SaveButton");
    std::vector<fs::path> backups;
    for (const auto& f : fs::directory_iterator(MapFolder() / "Backups"))
        backups.push_back(f.path());
    // Stops the test here if there is no backup, since the next line reads the first one.
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ReadFile(backups[0]), "3_s_v0,\n1_g,\n");
    EXPECT_NE(ReadFile(MapFolder() / "Maze.csv"), "3_s_v0,\n1_g,\n");
    // Saving the drawing it now is again replaces it without a backup; an overwrite keeps one.
    Press("SaveButton");
    // A default-constructed directory iterator is the end, so the distance is the number of files
    // in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(MapFolder() / "Backups"), fs::directory_iterator()), 1);
    Press("UpdateButton");
    EXPECT_EQ(std::distance(fs::directory_iterator(MapFolder() / "Backups"), fs::directory_iterator()), 2);
}

TEST_F(FilesTest, ASaveThatCannotBeWrittenSaysSo) {
    fs::create_directories(hw.dataDir() / "Tables");
    // A plain file now sits where the folder belongs, so nothing can be created beneath it,
    // whatever the user's permissions are. Its parent has to exist first, because a stream creates
    // no folders.
    std::ofstream(MapFolder()) << "not a folder";
    DrawSmallMaze();
    Press("SaveButton");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // the reason that follows is left open.
    EXPECT_EQ(Message().rfind("Could not save Maze:", 0), 0u) << Message();
    EXPECT_EQ(Get<engine::Text>("FileName").text(), "No File");
}

TEST_F(FilesTest, OverwriteNeedsALoadedFile) {
    DrawSmallMaze();
    Press("UpdateButton");
    EXPECT_EQ(Message(), "File is NOT selected!\nFile Name = No File");
    // The fixture doesn't create this folder, so its absence shows that the refusal came before
    // any write.
    EXPECT_FALSE(fs::exists(MapFolder()));
}

TEST_F(FilesTest, LoadingDrawsEveryPassageOnceAndTheMarks) {
    // (0,0) lists Right towards an empty cell, (2,1) lists Up towards one; the cross at (1,1) has
    // neighbours listing their sides towards it on the left and below, not on the right.
    WriteMap("Mine", "4_s_v0,15,15,\n4,0_v1,3_g,\n15,3_u0_m2_f,15,\n");
    // The list was filled before the file was written; without a refresh there would be no entry
    // to press.
    world.FindObjectOfType<game::UIFileListContent>()->Refresh();
    Step(1);
    LoadFromList("Mine");
    EXPECT_EQ(Grid().ColumnCount(), 3);
    EXPECT_EQ(Grid().RowCount(), 3);
    EXPECT_EQ(Get<engine::Text>("FileName").text(), "Mine");
    // Each passage is on both its cells now (the empty cells became dead ends), the cross keeps the
    // lines its neighbours gave it, and the floor tag is gone.
    EXPECT_EQ(Rows()[0], "4_s_v0,2,1");
    // The cross was 0, open on all sides. Only its left and lower neighbours list a side towards
    // it, so it comes back as 8, left and down.
    EXPECT_EQ(Rows()[1], "4,8_v1,3_g");
    EXPECT_EQ(Rows()[2], "15,3_u0_m2,15");
    // The passages are (0,0)-(1,0), (2,0)-(2,1), (0,1)-(1,1) and (1,1)-(1,2). The last two are
    // listed by both of their cells and still give one line each.
    EXPECT_EQ(Lines().size(), 4u);
    // The drawing appears although it can't be played: the start's passage ends at (1,0), the
    // goal's at (2,0).
    EXPECT_NE(Message().find("Mine cannot be played yet"), std::string::npos) << Message();
}

TEST_F(FilesTest, ATableLargerThanTheGridFillsTheNodesThatExist) {
    std::string text;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x)
            text += (x == 0 && y == 0) ? "4_s_v0," : x == 1 && y == 0 ? "2_g," : "15,";
        text += "\n";
    }
    WriteMap("Huge", text);
    world.FindObjectOfType<game::UIFileListContent>()->Refresh();
    Step(1);
    LoadFromList("Huge");
    EXPECT_EQ(Grid().ColumnCount(), 10);
    // The first two cells with their commas are 7 + 4 = 11 characters.
    EXPECT_EQ(Rows()[0].substr(0, 11), "4_s_v0,2_g,");
    EXPECT_NE(Message().find("Only 10 x 10 cells fit"), std::string::npos) << Message();
}

TEST_F(FilesTest, ABrokenUserMapIsMarkedAndLoadingItChangesNothing) {
    WriteMap("Broken", "4_s,5\n4\n"); // rows of different lengths
    // Something has to be on the grid, or a failed load that cleared it would go unnoticed.
    DrawSmallMaze();
    world.FindObjectOfType<game::UIFileListContent>()->Refresh();
    Step(1);
    auto* entry = world.Find("Broken");
    ASSERT_NE(entry, nullptr);
    // A broken map stays in the list, marked, instead of being left out.
    EXPECT_TRUE(entry->GetComponent<game::UIFileSelectButton>()->IsInvalid);
    EXPECT_NE(entry->GetComponentInChildren<engine::Text>()->text().find("cannot be played"),
              std::string::npos);
    const auto before = Rows();
    LoadFromList("Broken");
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(Message().rfind("Cannot load Broken:", 0), 0u) << Message();
}

TEST_F(FilesTest, ASampleLoadsAndSavingItWritesAUserCopy) {
    LoadFromList("Maze3");
    EXPECT_EQ(Get<engine::Text>("FileName").text(), "Maze3");
    const auto rows = Rows();
    Press("UpdateButton");
    ASSERT_TRUE(fs::exists(MapFolder() / "Maze3.csv")) << Message();
    EXPECT_FALSE(fs::exists(MapFolder() / "Backups")); // nothing of the user's was replaced
    // Validate returns the problems it finds, so an empty result means the written copy can be
    // played.
    EXPECT_TRUE(game::MapValidator::Validate(game::EditorMapFiles::Read("Maze3")).empty());
    // The user copy now shadows the sample in the list.
    int named = 0;
    // Each comparison adds 0 or 1; a sample listed beside its user copy would make the sum 2.
    for (auto* e : world.FindObjectsOfType<game::UIFileSelectButton>())
        named += e->gameObject().Name() == "Maze3";
    EXPECT_EQ(named, 1);
}

TEST_F(FilesTest, PlayingRefusesADrawingThatCannotBePlayed) {
    // Both marks are present, so a check that only looked for them would let this drawing through.
    Node(0, 0).Data().IsStart = true;
    Node(0, 0).Data().ViewID = 0;
    Node(2, 2).Data().IsGoal = true; // no passage between them
    Press("PlayButton");
    EXPECT_NE(Message().find("This maze cannot be played"), std::string::npos) << Message();
    EXPECT_EQ(world.GetActiveScene()->BuildIndex(), static_cast<int>(game::SceneTypes::Editor));
}

TEST_F(FilesTest, PlayingTheDrawingReturnsToItWhenTheLevelIsLeft) {
    DrawSmallMaze();
    const auto drawn = Rows();
    Press("PlayButton");
    Step(3);
    ASSERT_EQ(world.GetActiveScene()->BuildIndex(), static_cast<int>(game::SceneTypes::Game));
    EXPECT_TRUE(engine::Log::Contains("Loaded map name = Drawing"));
    EXPECT_TRUE(engine::Log::Contains("Wait Input State"));
    EXPECT_EQ(Local().GameMode, game::GameDefine::GameMode::Normal);

    // The main menu is asked for, but a level started from the editor goes back there instead.
    game::SceneFlow::LeaveLevel(game::SceneTypes::MainMenu);
    // The first two frames are for the scene change, the rest for the drawing to be loaded into
    // the new grid.
    Step(2 + game::UIFileLoadButton::START_FRAME_COUNT + 2);
    ASSERT_EQ(world.GetActiveScene()->BuildIndex(), static_cast<int>(game::SceneTypes::Editor));
    EXPECT_EQ(Rows(), drawn);
    // The kept drawing is used up by the return.
    EXPECT_FALSE(Local().EditorDrawing.IsSet());
}

TEST_F(FilesTest, LeavingThePlayedDrawingThroughThePauseMenuComesBackToTheEditor) {
    DrawSmallMaze();
    const auto drawn = Rows();
    Press("PlayButton");
    // Escape is sent only once the level has logged that it waits for input and no pause menu is
    // open.
    ASSERT_TRUE(hw.StepUntil(
        [&] { return world.Find("PauseMenu") == nullptr && engine::Log::Contains("Wait Input State"); }));
    hw.script().KeyPress(NextFrame(), engine::Key::Escape);
    ASSERT_TRUE(hw.StepUntil([&] { return world.Find("LeaveButton") != nullptr; }, 120));
    // Press reads the button's centre once, before the click, so the button must have stopped
    // moving by then.
    Step(30); // the menu's opening
    Press("LeaveButton");
    ASSERT_TRUE(hw.StepUntil(
        [&] { return world.GetActiveScene()->BuildIndex() == static_cast<int>(game::SceneTypes::Editor); },
        300));
    Step(game::UIFileLoadButton::START_FRAME_COUNT + 2);
    EXPECT_EQ(Rows(), drawn);
}

TEST_F(FilesTest, TheMenuButtonKeepsTheDrawingForTheNextVisit) {
    DrawSmallMaze();
    const auto drawn = Rows();
    Press("MenuButton");
    ASSERT_TRUE(hw.StepUntil(
        [&] { return world.GetActiveScene()->BuildIndex() == static_cast<int>(game::SceneTypes::MainMenu); },
        120));
    // Nothing was saved to a file, so the rows compared below depend on what the editor kept when
    // it was left.
    world.LoadScene(static_cast<int>(game::SceneTypes::Editor));
    Step(3 + game::UIFileLoadButton::START_FRAME_COUNT + 2);
    ASSERT_EQ(world.GetActiveScene()->BuildIndex(), static_cast<int>(game::SceneTypes::Editor));
    EXPECT_EQ(Rows(), drawn);
}

// Needs no scene: the game data are put on a bare object, and SceneAfterLevel is asked directly.
TEST(LevelReturnTest, ALevelGoesWhereItWasStartedFromUntilTheMenusSetUpAnother) {
    testing_support::HeadlessWorld hw;
    auto* o = hw.world().CreateObject("GameData");
    o->AddComponent<game::GameData>();
    auto& local = o->AddComponent<game::LocalData>();
    hw.Step(2);
    ASSERT_EQ(game::GameData::CurrentLocalData(), &local);
    const int menu = static_cast<int>(game::SceneTypes::MainMenu);
    // With no return scene set, the scene asked for is the answer.
    EXPECT_EQ(game::SceneFlow::SceneAfterLevel(menu), menu);
    local.ReturnScene = game::SceneTypes::Editor;
    EXPECT_EQ(game::SceneFlow::SceneAfterLevel(menu), static_cast<int>(game::SceneTypes::Editor));
    local.PlayMap = {"Drawing", {{"4_s_v0", "2_g"}}};
    // Starting a level from the menus clears both the return scene and the map to play; otherwise
    // level 3 would inherit the editor's drawing and lead back to the editor.
    game::StartLevel(local, {.level = 3});
    EXPECT_EQ(game::SceneFlow::SceneAfterLevel(menu), menu);
    EXPECT_FALSE(local.PlayMap.IsSet());
}

} // namespace
