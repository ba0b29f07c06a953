// mazetool cull on a map file: the designer's view of what one viewpoint reveals.
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

// A code of -1 stands for a run that could not be started or that ended without a normal exit, for
// example by a signal.
struct Result {
    int code;
    std::string out;
};

// Runs the tool through the shell and reads its output to the end before pclose, which waits for
// the process and gives the status to decode.
Result Mazetool(const std::string& args) {
    const std::string cmd = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_BINARY_DIR + "/tools/mazetool/mazetool " + args + " 2>&1";
    Result r{-1, {}};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace

TEST(MazetoolCull, PrintsHitGapAndVisibleRoomsOfAViewpoint) {
    testing_support::TempDir dir;
    const auto file = (dir.path() / "corridor.csv").string();
    // Three rows of seven cells after a comment line. Rooms are printed as (column,row), so the
    // cell with v0 is room (0,0), and the top row runs to (6,0).
    std::ofstream(file) << "// corridor\n4_s_v0,5,5,5,5,5,8,\n15,15,15,15,15,15,6,\n15,15,15,15,15,4_g,10_v1,\n";

    const Result r = Mazetool("cull " + file + " --from 0");
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("viewpoint 0 in room (0,0)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("gaps: (5,0)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("visible: (0,0) (1,0) (2,0) (3,0) (4,0) (5,0) (6,0)\n"), std::string::npos) << r.out;
    // The drawn row has one letter per room: V at column 0 for the viewpoint, g at column 5 for
    // the gap, and o for the other visible rooms.
    EXPECT_NE(r.out.find("  Voooogo\n"), std::string::npos) << r.out;
}

TEST(MazetoolCull, WrongArgumentsAreRefusedClearly) {
    testing_support::TempDir dir;
    const auto file = (dir.path() / "corridor.csv").string();
    // This map has a single viewpoint, so 0 is the only valid number and 3 is out of range.
    std::ofstream(file) << "4_s_v0,5,2_g,\n";
    struct Case {
        std::string args;
        int code;
        std::string message;
    };
    // A malformed command line exits with 2, while a well-formed one that fails on the map, by a
    // missing file or viewpoint, exits with 1.
    const Case cases[] = {
        {"cull " + file, 2, "usage: mazetool cull FILE --from N [--reverse]"},
        {"cull " + file + " --from x", 2, "--from needs a viewpoint number"},
        {"cull " + file + " --from 3", 1, "no viewpoint 3 (the map has 1, numbered from 0)"},
        {"cull " + (dir.path() / "missing.csv").string() + " --from 0", 1, "missing.csv"},
    };
    for (const Case& c : cases) {
        const Result r = Mazetool(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
    }
}
