// States that must tell apart without colour vision: the main menu's completion icons (a save made
// by the test), the focus frame and a chosen viewing time, each seen as a player with deuteranopia
// and one with protanopia would see it. Two screenshots differ only in the one state; the pixels
// where they differ are compared again after the simulation (Machado, Oliveira and Fernandes 2009,
// "A physiologically-based model for simulation of color vision deficiency", severity 1.0, applied
// to linear RGB), and must still differ clearly. The level-clear window's one state is its focus
// (its Yes and No differ by their words): the frame on Yes, or moved to No.
#include "TestSupport.h"
#include "VisualSupport.h"

#include "game/persistence/GameData.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using visual::Frame;
using Matrix = std::array<std::array<float, 3>, 3>;

constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Encoded(float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

// A pixel as the simulated eye sees it, back in screen (sRGB) values.
std::array<float, 3> Seen(const engine::Color& c, const Matrix& m) {
    const float l[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    std::array<float, 3> out{};
    for (int i = 0; i < 3; ++i) out[i] = Encoded(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
    return out;
}

float Distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// How two screenshots of one screen in two states differ: over the pixels that differ to normal
// vision (by more than kChanged), the mean colour distance as the eye `m` sees them.
constexpr float kChanged = 0.15f;
struct Difference {
    int pixels = 0;
    float mean = 0;
};
Difference Differ(const Frame& a, const Frame& b, const Matrix& m) {
    Difference d;
    double sum = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const engine::Color ca = a.At(x, y), cb = b.At(x, y);
            if (Distance(Seen(ca, kNormal), Seen(cb, kNormal)) <= kChanged) continue;
            ++d.pixels;
            sum += Distance(Seen(ca, m), Seen(cb, m));
        }
    d.mean = d.pixels ? static_cast<float>(sum / d.pixels) : 0.0f;
    return d;
}

class ColourBlindLook : public ::testing::Test {
protected:
    testing_support::TempDir saved, fresh;

    // A save where level 1 is completed in Normal and Mirror mode (its time trial not); both folders
    // have seen the tips.
    void SetUp() override {
        for (auto* folder : {&saved, &fresh}) {
            testing_support::HeadlessWorld hw;
            scenes::RegisterScenes(hw.world(), {});
            hw.world().LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
            hw.Step(3);
            auto* gd = game::GameData::Instance();
            if (folder == &saved)
                for (auto mode : {game::GameDefine::GameMode::Normal, game::GameDefine::GameMode::Reverse})
                    gd->GetScoreData(0)->SetComplete(mode, 0, true);
            gd->SystemData()->EnableFirstTimeFlag();
            ASSERT_TRUE(gd->Save());
            std::filesystem::copy(hw.dataDir(), folder->path(),
                                  std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
    }

    Frame Take(const std::string& name, const testing_support::TempDir& data, int frames, const std::string& script,
               const std::string& start = "--scene menu") {
        const std::string png = visual::ArtifactPath("colourblind-" + name);
        std::filesystem::remove(png);
        std::string cmd = std::string(WAYMARK_RUN_PREFIX) + WAYMARK_GAME + " --fixed-step " + start + " --lang en --data-dir " +
                          data.path().string() + " --frames " + std::to_string(frames) + " --screenshot " + png;
        if (!script.empty()) {
            const auto file = data.path() / (name + ".txt");
            std::ofstream(file) << script;
            cmd += " --script " + file.string();
        }
        EXPECT_EQ(std::system((cmd + " > /dev/null 2>&1").c_str()), 0) << cmd;
        return visual::LoadPng(png);
    }

    // The two states still differ for both simulated eyes: over at least 150 pixels, by a mean
    // distance of at least 0.12 (of the 0..1 colour cube) and at least 60 % of what normal vision sees.
    static void ExpectApart(const char* what, const Frame& a, const Frame& b) {
        ASSERT_GT(a.width, 0);
        ASSERT_EQ(a.width, b.width);
        const Difference normal = Differ(a, b, kNormal);
        EXPECT_GE(normal.pixels, 150) << what;
        for (const auto& [eye, m] : {std::pair{"deuteranopia", kDeuteranopia}, std::pair{"protanopia", kProtanopia}}) {
            const Difference seen = Differ(a, b, m);
            EXPECT_GE(seen.mean, 0.12f) << what << ", " << eye;
            EXPECT_GE(seen.mean, 0.6f * normal.mean) << what << ", " << eye;
            ::testing::Test::RecordProperty(std::string(what) + " " + eye,
                                            std::to_string(seen.mean) + " of " + std::to_string(normal.mean) + " over " +
                                                std::to_string(normal.pixels) + " px");
        }
    }
};

TEST_F(ColourBlindLook, CompletionFocusAndChoiceStayApartForDeuteranopiaAndProtanopia) {
    const Frame done = Take("menu-completed", saved, 100, "");
    const Frame notDone = Take("menu-not-completed", fresh, 100, "");
    ExpectApart("completed vs not", done, notDone);
    const Frame focused = Take("menu-focused", saved, 100, "60 key-press Right\n");
    ExpectApart("focused vs not", focused, done);
    const Frame settings = Take("settings", saved, 160, "60 press SettingsButton\n");
    // Last: choosing a time keeps it in the folder's settings.
    const Frame chosen = Take("settings-chosen", saved, 160, "60 press SettingsButton\n100 press ViewTime15\n");
    ExpectApart("chosen vs not", chosen, settings);
}

TEST_F(ColourBlindLook, TheLevelClearWindowsFocusStaysApartForDeuteranopiaAndProtanopia) {
    // Its viewpoints skipped, level 1's answer asks; once the window is open a key moves its focus
    // to No (Right) or leaves it on Yes (Left: nothing there), and the run ends a frame later.
    auto levelClear = [&](const char* name, const char* key) {
        return Take(name, fresh, 20000,
                    std::string("1 gaze ExitObject\n2 press WaitAnswerButton\n3 wait YesButton\n40 key-press ") + key +
                        "\n41 quit\n",
                    "--scene game --level 1 --auto --window 800x480");
    };
    const Frame yes = levelClear("levelclear-yes-focused", "Left");
    const Frame no = levelClear("levelclear-no-focused", "Right");
    ExpectApart("Yes focused vs No focused", yes, no);
}

} // namespace
