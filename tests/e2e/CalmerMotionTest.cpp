// The tutorial played through, headless, with the player's "reduce motion" off and on (a Settings.csv
// the test writes into its own data folder): what moves by itself is counted frame by frame —
// the camera's glides, the screen fades' lengths, the gaze buttons' flashes, the treasure picture's
// grow — and, in the head-mounted viewer, every turn of the view the player's head did not make.
#include "TestSupport.h"

#include "engine/app/WorldTargets.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/StairEffect.h"
#include "game/gameflow/UIAdventurerCameraImage.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

namespace {

using Mode = game::GameDefine::GameMode;

// What a player's eye would call motion, counted over a run.
struct Motion {
    int cameraGlides = 0;   // runs of frames in which the camera moved on its own (a cut is one frame)
    int viewTurns = 0;      // frames in which the view turned while the head stood still
    std::vector<float> fades; // the length of every screen fade that started
    int flashes = 0;        // a gaze button's glow passing half brightness on its way up
    int imageGrowFrames = 0; // frames in which the treasure's camera picture was growing
};

class Tutorial {
public:
    Tutorial(bool reduceMotion, bool viewer) {
        std::ofstream(hw.dataDir() / "Settings.csv") << "reduce_motion," << (reduceMotion ? "on" : "off") << "\n";
        engine::Random::Seed(12);
        // The script presses and gazes by name, as in the other runs.
        auto input = std::make_unique<engine::ScriptedInput>(engine::ScriptedInput::Parse(
            "1 gaze StartButton\n2 gaze ExitObject\n3 gaze StartButton\n4 gaze ExitObject\n"
            "5 press WaitAnswerButton\n6 press YesButton\n7 press ReturnButton\n",
            "tutorial.txt"));
        input->SetTargets(std::make_unique<engine::WorldTargets>(hw.world()));
        m_script = input.get();
        auto* system = hw.world().GetModule<engine::InputSystem>();
        system->SetSource(std::move(input));
        system->SetHeadMountedViewer(viewer);
        testing_support::BootLevel(hw.world(), 0, Mode::Tutorial, false);
    }

    // Plays until the menu is back (the case is decided there) and counts on the way.
    Motion Play() {
        Motion m;
        for (int n = 0; n < 20000 && !BackAtTheMenu(); ++n) {
            hw.Step();
            Observe(m);
            EXPECT_FALSE(m_script->Failed()) << m_script->Unfinished();
            if (m_script->Failed()) break;
        }
        EXPECT_TRUE(BackAtTheMenu()) << m_script->Unfinished();
        return m;
    }

private:
    bool BackAtTheMenu() { return hw.world().GetActiveScene()->BuildIndex() == static_cast<int>(game::SceneTypes::MainMenu); }

    void Observe(Motion& m) {
        engine::World& w = hw.world();
        // The camera: a glide is two or more frames in a row that moved it (a cut under a fade is one).
        if (engine::Camera* camera = engine::Camera::Main()) {
            const engine::Vec3 p = camera->transform().Position();
            const engine::Quat r = camera->transform().Rotation();
            const engine::Quat head = engine::Input::GyroAttitude();
            if (camera == m_camera) {
                const bool moved = glm::length(p - m_cameraPosition) > 1e-4f;
                if (moved && ++m_movingFrames == 2) ++m.cameraGlides;
                if (!moved) m_movingFrames = 0;
                const bool covered = std::ranges::any_of(w.FindObjectsOfType<game::IFader>(), [](game::IFader* f) {
                    return f->CurrentColour().a > 0.99f;
                });
                const bool headTurned = std::abs(glm::dot(head, m_head)) < 1 - 1e-6f;
                if (!covered && !headTurned && std::abs(glm::dot(r, m_cameraRotation)) < 1 - 1e-6f) ++m.viewTurns;
            }
            m_camera = camera;
            m_cameraPosition = p;
            m_cameraRotation = r;
            m_head = head;
        }
        // The fades: each start of a fader's tween, with its length.
        std::map<const game::IFader*, bool> fading;
        for (game::IFader* f : w.FindObjectsOfType<game::IFader>(true)) {
            fading[f] = f->IsFading();
            const bool started = f->IsFading() && (!m_fading.contains(f) || !m_fading[f] ||
                                                   f->RemainingTime() > m_remaining[f]);
            if (started) m.fades.push_back(f->ColourTweener().Duration());
            m_remaining[f] = f->RemainingTime();
        }
        m_fading = std::move(fading);
        // The start button's flash.
        for (game::StairEffect* button : w.FindObjectsOfType<game::StairEffect>()) {
            const float a = button->m_fader ? button->m_fader->CurrentColour().a : 0.0f;
            if (a > 0.5f && m_flash[button] <= 0.5f) ++m.flashes;
            m_flash[button] = a;
        }
        for (game::UIAdventurerCameraImage* image : w.FindObjectsOfType<game::UIAdventurerCameraImage>())
            m.imageGrowFrames += image->IsScaling();
    }

    testing_support::HeadlessWorld hw;
    engine::ScriptedInput* m_script;
    engine::Camera* m_camera = nullptr;
    engine::Vec3 m_cameraPosition{0};
    engine::Quat m_cameraRotation{1, 0, 0, 0};
    engine::Quat m_head{1, 0, 0, 0};
    int m_movingFrames = 0;
    std::map<const game::IFader*, bool> m_fading;
    std::map<const game::IFader*, float> m_remaining;
    std::map<const game::StairEffect*, float> m_flash;
};

float Longest(const std::vector<float>& v) { return v.empty() ? 0.0f : *std::ranges::max_element(v); }

TEST(CalmerMotion, ReduceMotionTakesTheGlidesFlashesAndGrowAwayAndShortensEveryFade) {
    const Motion usual = Tutorial(false, false).Play();
    const Motion calm = Tutorial(true, false).Play();
    // Usually the answer's camera zooms on the start and glides to its overview, the start button
    // flashes as it fills and the treasure's picture grows; fades take the game's fade time.
    EXPECT_GE(usual.cameraGlides, 2);
    EXPECT_GE(usual.flashes, 1);
    EXPECT_GT(usual.imageGrowFrames, 10);
    EXPECT_GE(Longest(usual.fades), game::GameDefine::FADE_DURATION);
    // Calmer: none of them, and every fade is short; the fades themselves are all still there.
    EXPECT_EQ(calm.cameraGlides, 0);
    EXPECT_EQ(calm.flashes, 0);
    EXPECT_EQ(calm.imageGrowFrames, 0);
    EXPECT_LE(Longest(calm.fades), game::AccessibilityOptions::REDUCED_FADE_SECONDS + 1e-6f);
    EXPECT_GE(calm.fades.size(), usual.fades.size() - 1);
    RecordProperty("glides", std::to_string(usual.cameraGlides) + " -> " + std::to_string(calm.cameraGlides));
    RecordProperty("flashes", std::to_string(usual.flashes) + " -> " + std::to_string(calm.flashes));
    RecordProperty("fades", std::to_string(usual.fades.size()) + " -> " + std::to_string(calm.fades.size()));
    RecordProperty("longest fade", std::to_string(Longest(usual.fades)) + " -> " + std::to_string(Longest(calm.fades)));
    RecordProperty("grow frames", std::to_string(usual.imageGrowFrames) + " -> " + std::to_string(calm.imageGrowFrames));
}

TEST(CalmerMotion, InTheViewerTheGameNeverTurnsTheViewWhateverTheSetting) {
    // The script's gazes turn the head; a turn of the view while the head stood still and the
    // picture showed would be one the game made.
    for (const bool reduce : {false, true}) {
        const Motion m = Tutorial(reduce, true).Play();
        EXPECT_EQ(m.viewTurns, 0) << "reduce motion " << reduce;
    }
}

} // namespace
