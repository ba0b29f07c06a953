// The tutorial's subtitles, the pause menu and the skip-all label.
#include "MenuFixture.h"

#include "engine/ui/Text.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/SkipAllText.h"
#include "game/gameflow/UITutorialSubtitle.h"
#include "game/persistence/TableManager.h"

using game::SceneTypes;
using game::UITutorialSubtitle;
using menus_test::MenuTest;

namespace {

// Timeline from Play: wait until 2 s, fade in until 3, stand until 4, fade out until 5, wait 3 s
// until 8, then fade in the second subtitle until 9. The checks sit just before and after these
// changes and halfway through the fades.
TEST_F(MenuTest, SubtitleTimingsWithPausesOfTwoAndThreeSeconds) {
    Boot();
    game::TableManager::Instance()->LoadTutorial();
    auto* o = world.CreateObject("Subtitle");
    auto& text = o->AddComponent<engine::Text>();
    auto& sub = o->AddComponent<UITutorialSubtitle>();
    sub.m_waitDurations = {2, 3};
    sub.m_fadeDuration = 1;
    sub.m_displayDuration = 1;
    // Lets the component start before Play is called; the state Max stands for doing nothing.
    hw.Step();
    EXPECT_EQ(sub.State(), UITutorialSubtitle::States::Max) << "idle until played";
    sub.Play();
    float t = 0;
    // Takes seconds since Play, not since the last call: until(1.9f) runs 114 frames, and
    // until(3.05f) after it 69 more, 183 in all. The small margin keeps rounding in the summed
    // frame times from adding a frame.
    auto until = [&](float seconds) {
        while (t < seconds - 1e-4f) {
            hw.Step();
            t += 1.0f / 60;
        }
    };
    until(1.9f);
    EXPECT_NEAR(text.color.a, 0, 1e-3f);
    until(3.05f);
    EXPECT_FLOAT_EQ(text.color.a, 1) << "fully shown at 3 s";
    EXPECT_EQ(text.text(), game::TableManager::Instance()->TutorialTable()->GetMessage(0));
    EXPECT_EQ(sub.CurrentVoice(), game::SoundManager::VoiceType::TutorialLookAround);
    until(3.95f);
    EXPECT_FLOAT_EQ(text.color.a, 1);
    until(4.5f);
    EXPECT_NEAR(text.color.a, 0.5f, 0.05f) << "fading out from 4 s";
    until(5.05f);
    EXPECT_NEAR(text.color.a, 0, 1e-3f) << "gone at 5 s";
    until(7.95f);
    EXPECT_NEAR(text.color.a, 0, 1e-3f);
    until(8.5f);
    // Five steps have ended by now. At a frame lost on each, the fade may lag by 5/60, about 0.08,
    // which the wider tolerance of 0.1 allows.
    EXPECT_NEAR(text.color.a, 0.5f, 0.1f) << "subtitle 1 fades in from 8 s (a frame per step later)";
    EXPECT_EQ(text.text(), game::TableManager::Instance()->TutorialTable()->GetMessage(1));
    EXPECT_EQ(sub.CurrentVoice(), game::SoundManager::VoiceType::TutorialWhatsAround);
}

TEST_F(MenuTest, SubtitlesLoopBackToTheFirstRow) {
    Boot();
    game::TableManager::Instance()->LoadTutorial();
    const int rows = game::TableManager::Instance()->TutorialTable()->Count();
    // The wait list and the expected voices are written for five rows, so another count stops the
    // test here.
    ASSERT_EQ(rows, 5);
    auto* o = world.CreateObject("Subtitle");
    o->AddComponent<engine::Text>();
    auto& sub = o->AddComponent<UITutorialSubtitle>();
    sub.m_waitDurations = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    sub.m_fadeDuration = 0.1f;
    sub.m_displayDuration = 0.1f;
    hw.Step();
    sub.Play();
    std::vector<int> voices;
    // One subtitle takes 4 × 0.1 = 0.4 s and all five about 2 s, so the sixth voice comes well
    // within the limit of 4 s. The limit keeps a stuck sequence from looping forever.
    for (int i = 0; i < 60 * 4 && voices.size() < 6; ++i) {
        hw.Step();
        const int v = static_cast<int>(sub.CurrentVoice());
        // The voice is read every frame, so it is noted only when it changes; 2005 is left out of
        // the list. The closing 2000 after 2004 is the proof of the loop.
        if (v != 2005 && (voices.empty() || voices.back() != v)) voices.push_back(v);
    }
    EXPECT_EQ(voices, (std::vector<int>{2000, 2001, 2002, 2003, 2004, 2000}));
}

TEST_F(MenuTest, ClosingThePauseMenuResumesWhereTheGameStood) {
    Boot();
    Local().SelectedLevel = 1;
    Load(SceneTypes::Game, 20);
    auto* gsm = game::GameStateManager::Find();
    ASSERT_NE(gsm, nullptr);
    // Viewing is the state whose timer runs down, which is what the pause has to stop.
    gsm->ChangeState(game::GameStateManager::States::Viewing);
    hw.Step(30);
    const auto state = gsm->CurrentState();
    hw.script().KeyPress(Frame() + 1, engine::Key::Escape);
    hw.Step(3);
    ASSERT_NE(world.Find("PauseMenu"), nullptr);
    EXPECT_EQ(world.Find("PauseMenu")->Parent(), world.Find("Overlay")) << "over the level's interface";
    EXPECT_FALSE(gsm->Enabled());
    const float atPause = game::GameStateManager::RemainingViewingTime();
    // Two seconds of frames: the world goes on stepping while the disabled manager leaves its
    // timer alone.
    hw.Step(120);
    EXPECT_FLOAT_EQ(game::GameStateManager::RemainingViewingTime(), atPause) << "the viewing timer stands still";
    Press("ResumeButton", 30);
    EXPECT_EQ(world.Find("PauseMenu"), nullptr);
    EXPECT_TRUE(gsm->Enabled());
    EXPECT_EQ(gsm->CurrentState(), state);
    // The 30 frames stepped with the button press may already have used up to half a second, hence
    // the tolerance.
    EXPECT_NEAR(game::GameStateManager::RemainingViewingTime(), atPause, 30.0f / 60 + 1e-3f) << "resumed where it stopped";
}

TEST_F(MenuTest, TheSkipAllLabelShowsOnlyWhenEnabled) {
    Boot();
    for (bool enabled : {false, true}) {
        // Set before the component is created, since it decides in its first frames. When
        // disabled, the object is switched off but still exists, so it can be asked for its state.
        Local().IsSkipAllEnabled = enabled;
        auto* o = world.CreateObject("SkipAll");
        o->AddComponent<engine::Text>();
        o->AddComponent<game::SkipAllText>();
        hw.Step(2);
        EXPECT_EQ(o->ActiveSelf(), enabled);
        if (enabled) {
            EXPECT_EQ(o->GetComponent<game::SkipAllText>(), nullptr) << "the label stays, its component goes";
        }
    }
}

} // namespace

namespace {

TEST_F(MenuTest, TheTutorialShowsItsSubtitlesWhileViewing) {
    Boot();
    // Level and mode have to be chosen before the load that uses them. Neither the tutorial table
    // nor Play is called for here, so the game itself must see to both.
    Local().SelectedLevel = 0;
    Local().GameMode = game::GameDefine::GameMode::Tutorial;
    Load(SceneTypes::Game, 20);
    engine::SceneObject& subtitle = Object("Subtitle");
    auto* gsm = game::GameStateManager::Find();
    gsm->ChangeState(game::GameStateManager::States::Viewing);
    // Three seconds in, the first subtitle has to be more than half visible.
    hw.Step(60 * 3);
    EXPECT_EQ(subtitle.GetComponent<engine::Text>()->text(), game::TableManager::Instance()->TutorialTable()->GetMessage(0));
    EXPECT_GT(subtitle.GetComponent<engine::Text>()->color.a, 0.5f);
}

} // namespace
