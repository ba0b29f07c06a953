// mazetool as scripts use it: its output lines and exit codes.
#include "MazeTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>

namespace {

struct Result {
    int code;
    std::string out;
};

// Runs the tool through the shell with its error output merged into the normal output, so messages
// from both can be checked. The pipe is read to its end before it is closed. The code is -1 when
// the tool could not be launched or did not exit normally, for example when a signal ended it.
Result RunTool(const std::string& args) {
    const std::string command = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_BINARY_DIR + "/tools/mazetool/mazetool " + args + " 2>&1";
    Result r{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), static_cast<int>(buf.size()), pipe)) r.out += buf.data();
    const int status = pclose(pipe);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

class Mazetool : public testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir.path() / name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the tool opens the file.
        std::ofstream(path) << text;
        return path.string();
    }
    testing_support::TempDir dir;
};

} // namespace

TEST_F(Mazetool, RoutePrintsPathAndVoices) {
    const std::string file = Write("sample.csv", maze_test::kSample);
    auto r = RunTool("route " + file);
    EXPECT_EQ(r.code, 0);
    // The route has six moves. Five are spoken as Forward and the last as Goal, with a TurnRight
    // of its own at each of the two corners, which makes eight voices. Reversed, the mirrored maze
    // turns left at the same places.
    EXPECT_EQ(r.out, "path: (0,0) (1,0) (2,0) (2,1) (2,2) (1,2) (0,2)\n"
                     "voices: Forward Forward TurnRight Forward Forward TurnRight Forward Goal\n");
    r = RunTool("route " + file + " --reverse");
    EXPECT_EQ(r.out, "path: (2,0) (1,0) (0,0) (0,1) (0,2) (1,2) (2,2)\n"
                     "voices: Forward Forward TurnLeft Forward Forward TurnLeft Forward Goal\n");
    // Start and goal lie in two separate corridors, so the table reads well but has no route.
    r = RunTool("route " + Write("noroute.csv", "4_s,2\n4_g,2\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("cannot be reached"), std::string::npos) << r.out;
}

TEST_F(Mazetool, ValidateNamesFileRowAndColumn) {
    const std::string good = Write("good.csv", maze_test::kSample);
    const std::string bad = Write("bad.csv", "4_s,5,8\n15,15\n");
    auto r = RunTool("validate " + good + " " + bad);
    // One bad table is enough for exit code 1, but the good one is still reported as ok.
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find(good + ": ok"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(bad + ": row 1, column 2: the row holds 2 cells but the first row holds 3"), std::string::npos) << r.out;
    r = RunTool("validate " + (dir.path() / "missing.csv").string());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("missing.csv"), std::string::npos);
    EXPECT_EQ(RunTool("validate " + good).code, 0);
}

TEST_F(Mazetool, MirrorAndGenerateWriteValidTables) {
    const std::string mirrored = RunTool("mirror " + Write("sample.csv", maze_test::kSample)).out;
    // Each row is written back to front with its codes mirrored. The sample's comment line and its
    // unique object u0 do not appear in the result.
    EXPECT_EQ(mirrored, "7_v1,5,2_s_v0,\n6,15,15,\n9_v2,5,2_g,\n");
    const auto a = RunTool("generate --seed 42"), b = RunTool("generate --seed 42");
    EXPECT_EQ(a.code, 0);
    // The seed alone must decide the maze.
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.out.rfind("// generated maze, seed 42\n", 0), 0u);
    // A generated maze is a playable level.
    EXPECT_EQ(RunTool("validate " + Write("gen.csv", a.out)).code, 0) << a.out;
    // Wrong usage, a seed that is not a number or an unknown command, exits with 2, apart from the
    // 1 used for a bad table.
    EXPECT_EQ(RunTool("generate --seed x").code, 2);
    EXPECT_EQ(RunTool("frobnicate").code, 2);
}

TEST_F(Mazetool, ShowDrawsTheMaze) {
    const auto r = RunTool("show " + Write("sample.csv", maze_test::kSample));
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("╶S──"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("(0,0) code 4: start viewpoint 0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("(1,2) code 5: unique 0"), std::string::npos) << r.out;
}
