// The map editor end to end: the real program, headless, driven only through --script, with a
// data folder of the test's own.
#include "TestSupport.h"
#include "scenes/SceneConfig.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string output;
};

ProgramRun Execute(const std::string& command) {
    ProgramRun r;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        r.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class EditorScript : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    fs::path data = dir.path() / "data";
    fs::path maps = data / "Tables" / "Map";

    ProgramRun Waymark(const std::string& script, const std::string& args) {
        const fs::path file = dir.path() / "script.txt";
        std::ofstream(file) << script;
        return Execute(std::string(WAYMARK_RUN_PREFIX) + WAYMARK_BINARY_DIR + "/waymark --headless --data-dir " + data.string() +
                       " --script " + file.string() + " " + args);
    }
};

// Draws a small maze: a corridor from (0,0) round to (2,1), start and view 0 at (0,0), view 1 at
// (1,1), the goal at (2,1); then saves it.
const char* kDrawAndSave = R"(# frame event
1 drag Node0_0 Node1_0 Node1_1 Node2_1
5 press Node0_0
8 press StartToggle
11 press ViewToggle
14 press PanelCloseButton
17 press Node1_1
20 press ViewToggle
23 press PanelCloseButton
26 press Node2_1
29 press GoalToggle
32 press PanelCloseButton
35 press SaveButton
)";

const char* kExpectedTable =
    "4_s_v0,8,15,15,15,\n15,9_v1,2_g,15,15,\n15,15,15,15,15,\n15,15,15,15,15,\n15,15,15,15,15,\n";

TEST_F(EditorScript, ADrawnMazeIsSavedLoadedBackAndSavedAgainWithABackup) {
    ProgramRun r = Waymark(std::string(kDrawAndSave) + R"(45 press ClearButton
50 press Maze
55 press LoadButton
70 press UpdateButton
73 quit
)",
                           "--scene editor --frames 400");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(fs::exists(maps / "Maze.csv")) << r.output;
    EXPECT_EQ(ReadFile(maps / "Maze.csv"), kExpectedTable);
    EXPECT_NE(r.output.find("Finished Saving!!"), std::string::npos);
    EXPECT_NE(r.output.find("Start Update"), std::string::npos) << r.output;

    // The overwrite kept the file it replaced, under a dated name of its own.
    std::vector<fs::path> backups;
    for (const auto& f : fs::directory_iterator(maps / "Backups"))
        backups.push_back(f.path());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].filename().string().rfind("Maze_", 0), 0u);
    EXPECT_EQ(ReadFile(backups[0]), kExpectedTable);

    ProgramRun check = Execute(std::string(WAYMARK_RUN_PREFIX) + WAYMARK_BINARY_DIR + "/tools/mazetool/mazetool validate " +
                               (maps / "Maze.csv").string());
    EXPECT_EQ(check.status, 0) << check.output;
}

// The drawing is played in Normal mode: both viewpoints, the route, the level clear (which saves
// nothing for a drawing), and the return button leads back to the editor (where the run ends).
TEST_F(EditorScript, PlayButtonPlaysTheDrawingAndComesBack) {
    ProgramRun r = Waymark(std::string(kDrawAndSave) + R"(45 press PlayButton
46 press WaitAnswerButton
50 press YesButton
54 press ReturnButton
55 wait SaveButton
56 quit
)",
                           "--scene editor --auto --frames 10000");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Playing the drawing Maze"), std::string::npos) << r.output;
    const size_t loaded = r.output.find("Loaded map name = Maze");
    ASSERT_NE(loaded, std::string::npos) << r.output;
    // Right, Down (a right turn), Right (a left turn): three steps and two turns.
    EXPECT_NE(r.output.find("Answer voice count = 5"), std::string::npos) << r.output;
    const size_t waiting = r.output.find("Wait Answer State", r.output.find("Viewing State", loaded));
    ASSERT_NE(waiting, std::string::npos) << r.output;
    const size_t cleared = r.output.find("Maze is not a level of the game: nothing is saved", waiting);
    ASSERT_NE(cleared, std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Loading scene Editor (5)", cleared), std::string::npos) << r.output;
}

TEST_F(EditorScript, APlayedMapIsCheckedBeforeTheGameStarts) {
    fs::create_directories(maps);
    std::ofstream(maps / "Broken.csv") << "4_s_v0,15,\n15,3_g,\n"; // the goal cannot be reached
    ProgramRun bad = Waymark("", "--map Broken --frames 10");
    EXPECT_EQ(bad.status, 2) << bad.output;
    EXPECT_NE(bad.output.find("Broken cannot be played"), std::string::npos) << bad.output;
    ProgramRun missing = Waymark("", "--map ../GameFile --frames 10");
    EXPECT_EQ(missing.status, 2) << missing.output;
    ProgramRun sample = Waymark("", "--map Maze3 --frames 30");
    EXPECT_EQ(sample.status, 0) << sample.output;
    EXPECT_NE(sample.output.find("Loaded map name = Maze3"), std::string::npos) << sample.output;
}

// Every room of a map is built when the level starts: a map larger than the editor can draw is
// refused unless --max-map-size allows it.
TEST_F(EditorScript, AMapLargerThanTheEditorDrawsNeedsMaxMapSize) {
    const int size = scenes::config::kEditorMaxSize + 1;
    fs::create_directories(maps);
    std::ofstream big(maps / "Big.csv");
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            big << (y > 0 ? "15" : x == 0 ? "4_s_v0" : x == size - 1 ? "2_g" : "5") << ",";
        big << "\n";
    }
    big.close();
    ProgramRun refused = Waymark("", "--map Big --frames 10");
    EXPECT_EQ(refused.status, 2) << refused.output;
    const std::string shape = std::to_string(size) + " × " + std::to_string(size);
    EXPECT_NE(refused.output.find("Big is " + shape + " rooms"), std::string::npos) << refused.output;
    EXPECT_NE(refused.output.find("--max-map-size"), std::string::npos) << refused.output;
    ProgramRun allowed = Waymark("", "--map Big --max-map-size " + std::to_string(size) + " --frames 30");
    EXPECT_EQ(allowed.status, 0) << allowed.output;
    EXPECT_NE(allowed.output.find("Loaded map name = Big"), std::string::npos) << allowed.output;
}

} // namespace
