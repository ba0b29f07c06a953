// mazetool view, run as a level designer runs it: a picture of a moment, and clear refusals.
#include "VisualSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#ifdef WAYMARK_MAZETOOL
namespace {

const std::string kLevel = std::string(WAYMARK_SOURCE_DIR) + "/assets/Tables/Map/Level3.csv";

int View(const std::string& args) {
    const std::string cmd = std::string(WAYMARK_MAZETOOL) + " view " + args + " 2>/dev/null";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MazetoolView, WritesAPictureFromAViewpointAndFromAbove) {
    const std::pair<std::string, std::string> runs[] = {
        {"--from 0", "mazetool-from0"}, {"--above", "mazetool-above"}, {"--above --reverse", "mazetool-above-reverse"}};
    for (const auto& [how, name] : runs) {
        const std::string png = visual::ArtifactPath(name);
        std::filesystem::remove(png);
        EXPECT_EQ(View(kLevel + " " + how + " --screenshot " + png), 0) << how;
        EXPECT_GT(std::filesystem::exists(png) ? std::filesystem::file_size(png) : 0, 10000u) << how;
    }
}

TEST(MazetoolView, RefusesWhatItCannotShow) {
    struct Case {
        std::string args;
        int code;
    };
    for (const Case& c : {Case{kLevel + " --from 99", 2}, Case{kLevel + " --from two", 2}, Case{kLevel + " --from 0 --above", 2},
                          Case{"", 2}, Case{kLevel + " --sideways", 2}, Case{"/no/such/map.csv", 1}})
        EXPECT_EQ(View(c.args + " --screenshot /dev/null"), c.code) << c.args;
}

} // namespace
#endif
