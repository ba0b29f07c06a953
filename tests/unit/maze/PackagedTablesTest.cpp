// Every packaged map table is a valid, playable level, and the game builds the same route as the
// plain search over the room codes.
#include "game/maze/MapValidator.h"
#include "MazeTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the line ends as they are in the file. A missing file gives an empty string,
// which the test that calls this rejects.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const fs::path kMapDir = fs::path(WAYMARK_SOURCE_DIR) / "assets/Tables/Map";

// The names are listed here instead of being read from the directory, so a table that has gone
// missing makes the tests fail. A table added outside these ranges has to be added here too.
std::vector<std::string> ExpectedTables() {
    std::vector<std::string> names;
    for (int level = 0; level <= 16; ++level) names.push_back("Level" + std::to_string(level));
    for (int i = 0; i <= 8; ++i) names.push_back("Maze" + std::to_string(i));
    return names;
}

} // namespace

TEST(PackagedTables, MazetoolValidatesEveryTable) {
    std::string command = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_BINARY_DIR + "/tools/mazetool/mazetool validate";
    for (const auto& name : ExpectedTables()) command += " " + (kMapDir / (name + ".csv")).string();
    command += " > /dev/null";
    // The shell returns the tool's exit code, so zero means that the single run accepted all the
    // tables.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(PackagedTables, EveryLevelBuildsWithItsViewpoints) {
    for (const auto& name : ExpectedTables()) {
        SCOPED_TRACE(name);
        const std::string text = ReadFile(kMapDir / (name + ".csv"));
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.find("\n\n"), std::string::npos) << "blank line";
        game::CSVReader reader("//");
        reader.LoadText(text);
        const game::MapData map(reader, game::GameDefine::GameMode::Normal);
        EXPECT_TRUE(game::MapValidator::Validate(map).empty());
        if (name.rfind("Level", 0) == 0) {
            // The number follows the five letters of "Level", so "Level12" gives 12. Levels 1 to 4
            // must have 4 viewpoints and later ones 7, while level 0 may have any number.
            const int level = std::stoi(name.substr(5));
            const int views = level == 0 ? map.NumberOfViews() : level <= 4 ? 4 : 7;
            EXPECT_EQ(map.NumberOfViews(), views);
        }
        for (auto mode : {game::GameDefine::GameMode::Normal, game::GameDefine::GameMode::Reverse}) {
            maze_test::MazeWorld m(mode);
            m.Build(text);
            ASSERT_TRUE(m.generator->LoadError().empty()) << m.generator->LoadError();
            game::CSVReader again("//");
            again.LoadText(text);
            // The search runs over the bare room codes, without the scene. Only the length and
            // both ends are compared with the generator's route, so two equally long routes may
            // differ in between.
            const auto route = game::MapValidator::RouteOverCodes(game::MapData(again, mode));
            EXPECT_EQ(m.generator->PathList.size(), route.size());
            EXPECT_EQ(m.generator->PathList.front(), route.front());
            EXPECT_EQ(m.generator->PathList.back(), route.back());
        }
    }
}

TEST(PackagedTables, ValidatorNamesEveryFault) {
    struct Case {
        const char* table;
        const char* fault;
    };
    // Each table is built around one fault. In the first, the 5 opens Right at the edge of the
    // map, where there is no neighbour to meet it.
    const Case cases[] = {
        {"4_s,5\n15,3_g\n", "the doorway Right of room code 5 meets no doorway"},
        {"4_s,2_g\n15_v0,15\n", "a tag stands on an empty cell"},
        {"4_s_v1,2_g_v1\n", "viewpoint ID 1 is used twice"},
        {"4_s,2_s\n", "the map has 2 start cells"},
        {"4_s,2\n", "the map has 0 goal cells"},
        {"4_s,2\n4_g,2\n", "the goal cannot be reached"},
        {"4_s,x\n", "room code \"x\" is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        game::CSVReader r("//");
        r.LoadText(c.table);
        std::string all;
        // Given the reader, Validate also reports text that cannot be parsed as a fault, as the
        // last case shows. The messages are joined because a table may have several faults, and
        // the expected one may stand anywhere among them.
        for (const auto& f : game::MapValidator::Validate(r)) all += f.message + "\n";
        EXPECT_NE(all.find(c.fault), std::string::npos) << all;
    }
}
