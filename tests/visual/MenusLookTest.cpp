// The menus as the game draws them, in Japanese, English and Chinese: the title, both level pages
// (with completion icons from a prepared save), the mode window, the settings, the tips of the first
// start, the pause menu, and the loading countdown. The screenshots stay in the artifacts folder to be looked at.
#include "TestSupport.h"
#include "VisualSupport.h"

#include "game/persistence/GameData.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using visual::Frame;

struct Shot {
    const char* name;
    std::string args;   // after the language
    std::string script; // scripted presses, if any
};

class MenusLook : public ::testing::TestWithParam<const char*> {
protected:
    testing_support::TempDir data;

    // A save where level 3 is completed in Normal mode and level 10 in Normal and Mirror, the tips seen.
    void PrepareSave(bool tipsSeen) {
        testing_support::HeadlessWorld hw;
        scenes::RegisterScenes(hw.world(), {});
        hw.world().LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
        hw.Step(3);
        auto* gd = game::GameData::Instance();
        gd->GetScoreData(0)->SetComplete(game::GameDefine::GameMode::Normal, 2, true);
        gd->GetScoreData(1)->SetComplete(game::GameDefine::GameMode::Normal, 1, true);
        gd->GetScoreData(1)->SetComplete(game::GameDefine::GameMode::Reverse, 1, true);
        gd->GetScoreData(1)->UpdateScore(1, 4200);
        if (tipsSeen) gd->SystemData()->EnableFirstTimeFlag();
        ASSERT_TRUE(gd->Save());
        std::filesystem::copy(hw.dataDir(), data.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    Frame Take(const Shot& shot) {
        const std::string name = std::string("menu-") + shot.name + "-" + GetParam();
        const std::string png = visual::ArtifactPath(name);
        std::filesystem::remove(png);
        std::string cmd = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_GAME + " --fixed-step --data-dir " + data.path().string() + " --lang " +
                          GetParam() + " " + shot.args + " --screenshot " + png;
        if (!shot.script.empty()) {
            const auto script = data.path() / (std::string(shot.name) + ".txt");
            std::ofstream(script) << shot.script;
            cmd += " --script " + script.string();
        }
        EXPECT_EQ(std::system((cmd + " > /dev/null 2>&1").c_str()), 0) << cmd;
        return visual::LoadPng(png);
    }
};

// Pixels of a box (top-left origin) that are gold: the title, the ring, a completed icon.
int GoldPixels(const Frame& f, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto c = f.At(x, y);
            n += c.r > 0.8f && c.g > 0.55f && c.b < 0.45f;
        }
    return n;
}
bool Sandy(const engine::Color& c) {
    return c.r > 0.6f && c.g > 0.5f && c.b < c.r;
}
bool NightBlue(const engine::Color& c) {
    return c.b > c.r && c.r < 0.2f;
}

TEST_P(MenusLook, TitleAndBothLevelPages) {
    PrepareSave(true);
    Frame title = Take({"title", "--frames 100", ""});
    ASSERT_EQ(title.width, 1280);
    EXPECT_GT(title.DistinctColours(), 40);
    EXPECT_GT(GoldPixels(title, 340, 140, 940, 280), 8000) << "the gold name";

    for (const char* page : {"--level 3", "--level 12"}) {
        Frame f =
            Take({page[8] == '3' ? "page0" : "page1", std::string("--scene menu --frames 90 ") + page, ""});
        ASSERT_EQ(f.width, 1280);
        EXPECT_GT(GoldPixels(f, 360, 14, 920, 98), 1500) << "the title plate's rim";
        EXPECT_TRUE(NightBlue(f.Mean(70, 150, 110, 190))) << "a level button's panel";
        EXPECT_TRUE(Sandy(f.Mean(60, 640, 200, 680))) << "the button row";
    }
}

TEST_P(MenusLook, ModeWindowSettingsAndTips) {
    PrepareSave(false);
    Frame tips = Take({"tips", "--scene menu --frames 100", ""});
    PrepareSave(true); // leaving the game while the tips show counts them as seen
    EXPECT_TRUE(NightBlue(tips.Mean(400, 230, 880, 260))) << "the tips panel";
    EXPECT_TRUE(Sandy(tips.Mean(60, 640, 200, 680))) << "the tutorial button, lit above the dim";
    EXPECT_FALSE(Sandy(tips.Mean(880, 640, 1020, 680))) << "the rest of the row under the dim";

    // The windows open below the temple's name, centred in the screen under it.
    Frame mode = Take({"mode", "--scene menu --frames 200", "100 press Level3\n"});
    EXPECT_TRUE(Sandy(mode.Mean(380, 274, 680, 314))) << "the Normal button";
    EXPECT_GT(mode.Mean(750, 274, 790, 314).r, 0.6f) << "Normal completed: the gold icon";

    Frame settings = Take({"settings", "--scene menu --frames 200", "100 press SettingsButton\n"});
    // The languages' buttons in a row (日本語, English, Deutsch, ...): the current one has a gold face,
    // the others their sand.
    auto language = [&](int i) { return settings.Mean(310 + 145 * i, 346, 390 + 145 * i, 368); };
    const int current = std::string(GetParam()) == "ja" ? 0 : std::string(GetParam()) == "en" ? 1 : 4;
    auto gold = [](const engine::Color& c) { return c.r > 0.6f && c.b < 0.35f; };
    EXPECT_TRUE(Sandy(language(2)) && !gold(language(2))) << "the German button";
    EXPECT_TRUE(gold(language(current))) << "the current language is marked chosen";
    EXPECT_GT(settings.DistinctColours(), 40);
}

TEST_P(MenusLook, PauseMenu) {
    PrepareSave(true);
    Frame f = Take({"pause", "--scene game --level 1 --frames 100", "60 key-press Escape\n"});
    ASSERT_EQ(f.width, 1280);
    EXPECT_TRUE(NightBlue(f.Mean(380, 180, 420, 200))) << "the pause panel";
    EXPECT_TRUE(Sandy(f.Mean(450, 360, 600, 400))) << "the resume button";
    EXPECT_TRUE(Sandy(f.Mean(450, 455, 600, 495))) << "the leave button";
}

INSTANTIATE_TEST_SUITE_P(Languages, MenusLook, ::testing::Values("ja", "en", "zh"));

TEST(MenusLookCountdown, TheRingAndItsNumber) {
    testing_support::TempDir data;
    const std::string png = visual::ArtifactPath("menu-countdown-en");
    std::filesystem::remove(png);
    const std::string cmd = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_GAME + " --fixed-step --data-dir " + data.path().string() +
                            " --lang en --scene loadgame --level 5 --frames 110 --screenshot " + png +
                            " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    Frame f = visual::LoadPng(png);
    ASSERT_EQ(f.width, 1280);
    EXPECT_GT(GoldPixels(f, 490, 210, 790, 510), 3000) << "the ring";
    EXPECT_GT(GoldPixels(f, 520, 80, 760, 140), 500) << "the level's name";
    EXPECT_GT(f.DistinctColours(), 30);
}

} // namespace
