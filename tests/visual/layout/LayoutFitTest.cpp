// Every screen fits every window: the game runs in a real window of the case's size, its script
// brings up the screen and ends in check-layout, which fails the run (status 3) with the list of
// controls off the screen or overlapping and of texts past their rectangles. A case may set the
// player's text size (Large, Largest) in its data folder's Settings.csv. A screenshot of each
// case stays in the artifacts folder (layout-<screen>-<size>-<language>[-<text size>].png) to be looked at.
//
// A new case is one line of kCases; a new screen one line of kScreens.
#include "TestSupport.h"
#include "VisualSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <utility>

namespace {

struct Screen {
    std::string_view name;
    std::string_view args;   // where the game starts
    std::string_view script; // brings up the screen
    int checkFrame;          // the script frame of the check, after the screen's events
    std::string_view history = {}; // History.csv of the data folder, when the screen shows it
};

// Level 3 walked twice and told once, a drawn map told once: the Progress window's rows, with
// level 3's expanded, and the level buttons' best scores.
constexpr std::string_view kHistory =
    "date_time,level,mode,check,view_time,route_moves,moves_taken,wrong_turns,first_wrong_step,seconds_walked,score,answer\n"
    "2026-12-24T10:00:00,3,normal,walk,30,10,12,1,8,31.5,833,\n"
    "2026-12-24T10:05:00,3,reverse,walk,30,10,10,0,,20,1000,\n"
    "2026-12-24T10:10:00,3,time,tell,60,10,,,,,,no\n"
    "2026-12-24T10:15:00,Atrium,normal,tell,30,4,,,,,,yes\n";

// Each data folder is fresh: the menu opens with the first start's tips, which the script closes.
constexpr Screen kScreens[] = {
    {"title", "--scene title", "1 wait StartText\n", 120},
    {"tips", "--scene menu --level 3", "1 wait SettingsButton\n", 60},
    {"menu", "--scene menu --level 3", "1 wait SettingsButton\n60 press CloseButton\n", 90},
    {"mode", "--scene menu --level 3", "1 wait SettingsButton\n60 press CloseButton\n90 press Level3\n", 100},
    {"settings", "--scene menu --level 3", "1 wait SettingsButton\n60 press CloseButton\n90 press SettingsButton\n", 100},
    // The settings' Accessibility page, and its banner waiting for a key.
    {"accessibility", "--scene menu --level 3",
     "1 wait SettingsButton\n60 press CloseButton\n90 press SettingsButton\n91 press AccessibilityButton\n", 110},
    {"bindingWait", "--scene menu --level 3",
     "1 wait SettingsButton\n60 press CloseButton\n90 press SettingsButton\n91 press AccessibilityButton\n"
     "92 press Bind_confirm\n",
     110},
    {"pause", "--scene game --level 1", "1 wait StartButton\n60 key-press Escape\n70 wait ResumeButton\n", 80},
    // The game over: a time trial of two seconds runs out at the first viewpoint.
    {"gameover", "--scene game --level 1 --mode time --auto --time-budget 2", "1 wait TryAgainButton\n", 60},
    // The mode badge over the waiting place.
    {"waiting", "--scene game --level 1 --mode time", "1 wait StartButton\n", 60},
    {"tutorial", "--scene game --mode tutorial", "1 gaze StartButton\n2 wait ExitObject\n", 60},
    {"editor", "--scene editor", "1 wait SaveButton\n", 10},
    // Marks on three nodes (three lines under the middle one) and the property panel open.
    {"editorPanel", "--scene editor",
     "1 wait SaveButton\n2 drag Node0_0 Node1_0 Node1_1 Node2_1\n5 press Node0_0\n8 press StartToggle\n"
     "11 press ViewToggle\n14 press Node1_1\n17 press ViewToggle\n20 press UniqueToggle\n23 press GhostToggle\n",
     30},
    // A save with problems: the message window over the dimmed editor.
    {"editorMessage", "--scene editor", "1 wait SaveButton\n2 drag Node0_0 Node1_0\n5 press SaveButton\n", 10},
    // The answer's screens after every viewpoint, skipped one by one (level 1's short route, so the
    // level-clear window comes well within the run's frames).
    {"waitanswer", "--scene game --level 12 --auto", "1 gaze ExitObject\n2 wait WaitAnswerButton\n", 40},
    {"levelclear", "--scene game --level 1 --auto", "1 gaze ExitObject\n2 press WaitAnswerButton\n3 wait YesButton\n", 50},
    {"afteranswer", "--scene game --level 1 --mode time --auto",
     "1 gaze ExitObject\n2 press WaitAnswerButton\n3 wait NoButton\n40 press NoButton\n41 wait ReturnButton\n", 60},
    // The Progress window with level 3's attempts shown, and the menu with its best walked score.
    {"progress", "--scene menu --level 3",
     "1 wait SettingsButton\n60 press CloseButton\n90 press ProgressButton\n91 press ProgressRow3\n93 wait ProgressAttempt3_3\n",
     100, kHistory},
    {"progressEmpty", "--scene menu --level 3", "1 wait SettingsButton\n60 press CloseButton\n90 press ProgressButton\n", 100},
    {"menuScores", "--scene menu --level 3", "1 wait SettingsButton\n60 press CloseButton\n", 90, kHistory},
    // The head-mounted viewer's settings page in the menu room, looked at in its middle.
    {"viewerSettings", "--viewer --scene menu", "1 gaze AccessibilityButton\n2 wait AccessibilityTitle\n3 gaze ViewerSettings\n", 10},
};

struct Case {
    std::string_view screen;
    std::string_view size; // the window, WIDTHxHEIGHT
    std::string_view language;
    std::string_view textSize = "normal"; // the player's text size (Settings.csv's text_size)
};

// Shown by its name when a case fails.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.screen << " at " << c.size << " in " << c.language << " with " << c.textSize << " text";
}

constexpr Case kCases[] = {
    // The reference size.
    {"title", "1280x720", "en"},
    {"tips", "1280x720", "en"},
    {"mode", "1280x720", "en"},
    {"settings", "1280x720", "en"},
    {"pause", "1280x720", "en"},
    // The smallest landscape screen, a large one and an upright phone's, in English.
    {"title", "800x480", "en"},    {"title", "1920x1080", "en"},    {"title", "720x1280", "en"},
    {"tips", "800x480", "en"},     {"tips", "1920x1080", "en"},     {"tips", "720x1280", "en"},
    {"menu", "800x480", "en"},     {"menu", "1920x1080", "en"},     {"menu", "720x1280", "en"},
    {"mode", "800x480", "en"},     {"mode", "1920x1080", "en"},     {"mode", "720x1280", "en"},
    {"settings", "800x480", "en"}, {"settings", "1920x1080", "en"}, {"settings", "720x1280", "en"},
    {"pause", "800x480", "en"},    {"pause", "1920x1080", "en"},    {"pause", "720x1280", "en"},
    // The longest words (German, French) and the CJK line breaks, where they are tightest.
    {"menu", "800x480", "de"},     {"menu", "720x1280", "de"},      {"menu", "720x1280", "fr"},
    {"mode", "800x480", "de"},     {"mode", "720x1280", "fr"},
    {"settings", "800x480", "de"}, {"settings", "720x1280", "de"},  {"settings", "800x480", "fr"},
    {"tips", "720x1280", "de"},    {"tips", "800x480", "fr"},       {"pause", "800x480", "de"},
    {"menu", "720x1280", "zh"},    {"settings", "800x480", "zh"},   {"tips", "720x1280", "ja"},
    {"menu", "720x1280", "ja"},
    // The Accessibility page in every language, at the smallest, a large and an upright screen.
    {"accessibility", "1280x720", "en"}, {"accessibility", "800x480", "en"},   {"accessibility", "720x1280", "en"},
    {"accessibility", "800x480", "de"},  {"accessibility", "720x1280", "de"},  {"accessibility", "800x480", "fr"},
    {"accessibility", "1920x1080", "zh"}, {"accessibility", "720x1280", "zh"}, {"accessibility", "720x1280", "ja"},
    {"bindingWait", "800x480", "fr"},    {"bindingWait", "720x1280", "de"},
    // The widest screens, and a phone's, both ways up.
    {"menu", "2560x1440", "en"},   {"settings", "2560x1440", "fr"}, {"menu", "2340x1080", "en"},
    {"menu", "720x1560", "en"},    {"mode", "720x1560", "de"},
    // The map editor: its screen, the property panel and a message.
    {"gameover", "800x480", "de"},
    {"gameover", "1920x1080", "en"},
    {"gameover", "720x1280", "fr"},
    {"waiting", "1280x720", "fr"},
    {"waiting", "800x480", "de"},
    {"waiting", "720x1280", "zh"},
    {"tutorial", "1280x720", "de"},
    {"tutorial", "720x1280", "fr"},
    {"editor", "800x480", "de"},
    {"editor", "1920x1080", "zh"},
    {"editor", "720x1280", "fr"},
    {"editorPanel", "800x480", "zh"},
    {"editorPanel", "1920x1080", "en"},
    {"editorPanel", "720x1280", "de"},
    {"editorMessage", "800x480", "fr"},
    {"editorMessage", "1920x1080", "de"},
    {"editorMessage", "720x1280", "zh"},
    {"waitanswer", "800x480", "de"},
    {"waitanswer", "1920x1080", "en"},
    {"waitanswer", "720x1280", "zh"},
    {"levelclear", "800x480", "fr"},
    {"levelclear", "1920x1080", "zh"},
    {"levelclear", "720x1280", "de"},
    {"afteranswer", "800x480", "ja"},
    {"afteranswer", "1920x1080", "de"},
    {"afteranswer", "720x1280", "en"},
    // The Progress window in every language at the smallest, a large and an upright screen.
    {"progress", "1280x720", "en"},
    {"progress", "800x480", "en"},     {"progress", "800x480", "de"},   {"progress", "800x480", "fr"},
    {"progress", "800x480", "ja"},     {"progress", "800x480", "zh"},
    {"progress", "1920x1080", "en"},   {"progress", "1920x1080", "de"}, {"progress", "1920x1080", "fr"},
    {"progress", "1920x1080", "ja"},   {"progress", "1920x1080", "zh"},
    {"progress", "720x1280", "en"},    {"progress", "720x1280", "de"},  {"progress", "720x1280", "fr"},
    {"progress", "720x1280", "ja"},    {"progress", "720x1280", "zh"},
    {"progress", "2560x1440", "de"},   {"progress", "720x1560", "fr"},
    {"progressEmpty", "800x480", "de"}, {"progressEmpty", "720x1280", "fr"},
    {"menuScores", "800x480", "de"},   {"menuScores", "720x1280", "fr"}, {"menuScores", "1920x1080", "zh"},
    // The largest text sizes in the three scripts: the longest words, the Latin and the CJK lines.
    {"menu", "800x480", "de", "largest"},      {"menu", "720x1280", "de", "largest"},
    {"menu", "1920x1080", "zh", "largest"},    {"menu", "720x1280", "en", "largest"},
    {"menu", "800x480", "fr", "large"},        {"menu", "1280x720", "ja", "largest"},
    {"mode", "800x480", "de", "largest"},      {"mode", "720x1280", "zh", "largest"},
    {"mode", "1920x1080", "en", "largest"},    {"mode", "720x1280", "fr", "large"},
    {"settings", "800x480", "de", "largest"},  {"settings", "720x1280", "de", "largest"},
    {"settings", "800x480", "zh", "largest"},  {"settings", "1920x1080", "en", "largest"},
    {"settings", "800x480", "fr", "largest"},  {"settings", "720x1280", "ja", "large"},
    {"tips", "800x480", "de", "largest"},      {"tips", "720x1280", "zh", "largest"},
    {"pause", "800x480", "de", "largest"},     {"pause", "720x1280", "zh", "largest"},
    {"waiting", "800x480", "de", "largest"},   {"waiting", "720x1280", "zh", "largest"},
    {"waiting", "1920x1080", "en", "large"},
    {"tutorial", "720x1280", "fr", "largest"}, {"mode", "800x480", "ja", "largest"},
    {"editor", "800x480", "de", "largest"},    {"editor", "720x1280", "zh", "largest"},
    {"editor", "1920x1080", "en", "largest"},
    {"editorPanel", "800x480", "de", "largest"}, {"editorPanel", "720x1280", "zh", "largest"},
    {"editorPanel", "1920x1080", "en", "large"},
    {"editorMessage", "800x480", "de", "largest"}, {"editorMessage", "720x1280", "en", "largest"},
    // (The answer's screens take a level's every viewpoint to reach: few cases.)
    {"waitanswer", "800x480", "de", "largest"},  {"afteranswer", "800x480", "de", "largest"},
    {"levelclear", "800x480", "de", "largest"},  {"levelclear", "720x1280", "zh", "largest"},
    {"levelclear", "1920x1080", "en", "largest"},
    {"progress", "800x480", "de", "largest"},    {"progress", "720x1280", "zh", "largest"},
    {"progress", "1920x1080", "en", "largest"},
    // The viewer's settings page in each eye's half of a phone held sideways, in every language.
    {"viewerSettings", "1920x1080", "en"}, {"viewerSettings", "1920x1080", "de"}, {"viewerSettings", "1920x1080", "fr"},
    {"viewerSettings", "1920x1080", "ja"}, {"viewerSettings", "1920x1080", "zh"}, {"viewerSettings", "2340x1080", "en"},
    {"viewerSettings", "2340x1080", "de"}, {"viewerSettings", "2340x1080", "fr"}, {"viewerSettings", "2340x1080", "ja"},
    {"viewerSettings", "2340x1080", "zh"},
    {"viewerSettings", "1920x1080", "de", "largest"}, {"viewerSettings", "1920x1080", "zh", "largest"},
    {"viewerSettings", "2340x1080", "fr", "largest"},
};

// Normal text keeps the screenshots' old names.
std::string TextSizeSuffix(const Case& c) { return c.textSize == "normal" ? "" : "-" + std::string(c.textSize); }

const Screen& ScreenOf(std::string_view name) {
    for (const Screen& s : kScreens)
        if (s.name == name) return s;
    throw std::invalid_argument("no screen named " + std::string(name) + " in kScreens");
}

class LayoutFit : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutFit, EveryControlOnTheScreenNoneOverlappingNoTextCut) {
    const Case& c = GetParam();
    const Screen& screen = ScreenOf(c.screen);
    testing_support::TempDir data;
    std::ofstream(data.path() / "Settings.csv") << "text_size," << c.textSize << "\n";
    const std::string shot = visual::ArtifactPath("layout-" + std::string(c.screen) + "-" + std::string(c.size) + "-" +
                                                  std::string(c.language) + TextSizeSuffix(c));
    const auto script = data.path() / "layout.txt";
    std::ofstream(script) << screen.script << screen.checkFrame << " check-layout\n"
                          << screen.checkFrame + 1 << " quit\n";
    if (!screen.history.empty()) std::ofstream(data.path() / "History.csv") << screen.history;
    const auto log = data.path() / "log.txt";
    const std::string cmd = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_GAME + " --fixed-step --frames 3000 --data-dir " +
                            data.path().string() + " --lang " + std::string(c.language) + " --window " +
                            std::string(c.size) + " " + std::string(screen.args) + " --script " + script.string() +
                            " --screenshot " + shot + " > " + log.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::stringstream out;
    out << std::ifstream(log).rdbuf();
    ASSERT_TRUE(WIFEXITED(status)) << cmd;
    EXPECT_EQ(WEXITSTATUS(status), 0) << cmd << "\n" << out.str();
}

// The window opens at the size the settings keep from the last run, unless the run gives one
// (--window), which is not kept.
TEST(WindowPlacement, TheWindowOpensAtItsRememberedSizeUnlessTheRunGivesOne) {
    testing_support::TempDir data;
    const auto settings = data.path() / "Settings.csv";
    const std::string kept = "Language,en\nWindowX,30\nWindowY,40\nWindowWidth,900\nWindowHeight,600\n";
    std::ofstream(settings) << kept;
    auto run = [&](const std::string& args) {
        const std::string shot = visual::ArtifactPath("window-placement");
        const std::string cmd = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_GAME + " --fixed-step --frames 20 --data-dir " +
                                data.path().string() + " --scene title " + args + " --screenshot " + shot +
                                " > /dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        const visual::Frame f = visual::LoadPng(shot);
        return std::pair{f.width, f.height};
    };
    EXPECT_EQ(run(""), (std::pair{900, 600}));
    EXPECT_EQ(run("--window 800x480"), (std::pair{800, 480}));
    std::stringstream after;
    after << std::ifstream(settings).rdbuf();
    EXPECT_NE(after.str().find("WindowWidth,900\nWindowHeight,600"), std::string::npos) << after.str();
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::string(info.param.screen) + "_" + std::string(info.param.size) + "_" +
                       std::string(info.param.language);
    if (info.param.textSize != "normal") name += "_" + std::string(info.param.textSize);
    return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutFit, ::testing::ValuesIn(kCases), CaseName);

} // namespace
