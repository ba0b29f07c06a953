// The game's spine on the real scenes: boot, play settings, the game state manager and pausing.
#include "TestSupport.h"

#include "engine/app/Device.h"
#include "engine/input/Input.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/GameBoot.h"
#include "game/gameflow/GameSetuper.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/InGameUI.h"
#include "game/gameflow/LevelRequest.h"
#include "game/gameflow/ViewingState.h"
#include "game/persistence/GameData.h"
#include "game/persistence/TableManager.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

using namespace game;
using States = GameStateManager::States;
using Mode = GameDefine::GameMode;

namespace {

// Setup takes the configured duration only for Normal and Automatic. Time turns 45 into 60,
// Reverse turns it into 30 and Tutorial into -1, the value for no limit. The Max row matches no
// playable mode and must come out with the 12 that was in the field before the call.
TEST(GameSetuperTest, ViewDurationByMode) {
    struct Case {
        Mode mode;
        float config;
        float expected;
    };
    for (const Case& c : {Case{Mode::Normal, 45, 45}, Case{Mode::Normal, -1, -1}, Case{Mode::Time, 45, 60},
                          Case{Mode::Reverse, 45, 30}, Case{Mode::Tutorial, 45, -1}, Case{Mode::Automatic, 20, 20},
                          Case{Mode::Max, 45, 12}}) {
        // Each row gets a world and a LocalData of its own, so no field set for one mode can reach
        // the next.
        testing_support::HeadlessWorld hw;
        auto& local = hw.world().CreateObject("data")->AddComponent<LocalData>();
        local.GameMode = c.mode;
        local.ConfigViewDuration = c.config;
        // 12 is the expected result of the Max row alone, so any other row that still shows it was
        // not written by Setup.
        local.ViewDuration = 12;
        // The first two flags start opposite to what is expected, which proves that Setup writes
        // them. IsSkipAllEnabled starts true and must still be true afterwards.
        local.IsGameOver = true;
        local.IsSkipTurnEnabled = false;
        local.IsSkipAllEnabled = true;
        GameSetuper::Setup(local);
        EXPECT_EQ(local.ViewDuration, c.expected) << static_cast<int>(c.mode);
        EXPECT_FALSE(local.IsGameOver);
        EXPECT_TRUE(local.IsSkipTurnEnabled);
        EXPECT_TRUE(local.IsSkipAllEnabled) << "only Reset clears it";
        EXPECT_EQ(hw.world().TargetFrameRate(), 60);
    }
}

// Reset clears the level and the skip-all flag but leaves the mode and the configured duration.
// The level is 0 after it, yet the mode is still Time, so IsTutorial must answer by the mode and
// not by that 0.
TEST(LocalDataTest, ResetKeepsModeLanguageAndConfigAndTutorialFollowsTheMode) {
    testing_support::HeadlessWorld hw;
    auto& local = hw.world().CreateObject("data")->AddComponent<LocalData>();
    local.SelectedLevel = 5;
    local.GameMode = Mode::Time;
    local.ConfigViewDuration = 20;
    local.IsSkipAllEnabled = true;
    local.Reset();
    EXPECT_EQ(local.SelectedLevel, 0);
    EXPECT_FALSE(local.IsTutorial()) << "no level number makes a game the tutorial";
    EXPECT_TRUE(local.IsTimeTrial());
    EXPECT_EQ(local.ConfigViewDuration, 20);
    EXPECT_FALSE(local.IsSkipAllEnabled);
    EXPECT_EQ(GameDefine::GetCharaIDFromIndex(0), GameDefine::CharacterID::None);
    EXPECT_EQ(GameDefine::GetCharaIDFromIndex(GameDefine::CharacterIndex::Dog0), GameDefine::CharacterID::Dog0);
}

TEST(StartLevelTest, TheTutorialIsAModeAndNoLevelNumberTurnsAGameIntoIt) {
    struct Case {
        int level;
        Mode mode;
        int playedLevel;
        bool tutorial;
        float viewDuration;
    };
    // Level 0 is played as level 1 in Normal and Automatic, while Tutorial ignores the 7 it is
    // given and plays 0. The durations show that StartLevel also applies the mode's rule: with 45
    // configured, Time still gets 60 and Tutorial -1.
    for (const Case& c : {Case{12, Mode::Normal, 12, false, 45}, Case{0, Mode::Automatic, 1, false, 45},
                          Case{0, Mode::Normal, 1, false, 45}, Case{7, Mode::Tutorial, 0, true, -1},
                          Case{5, Mode::Time, 5, false, 60}}) {
        testing_support::HeadlessWorld hw;
        auto& local = hw.world().CreateObject("data")->AddComponent<LocalData>();
        local.ConfigViewDuration = 45;
        StartLevel(local, {.level = c.level, .mode = c.mode});
        EXPECT_EQ(local.SelectedLevel, c.playedLevel) << c.level << " " << static_cast<int>(c.mode);
        EXPECT_EQ(local.GameMode, c.mode);
        EXPECT_EQ(local.IsTutorial(), c.tutorial) << c.level << " " << static_cast<int>(c.mode);
        EXPECT_EQ(local.ViewDuration, c.viewDuration) << c.level << " " << static_cast<int>(c.mode);
    }
}

TEST(StartLevelTest, ARequestWritesItsMapAndReturnSceneAndTheNextOneClearsThem) {
    testing_support::HeadlessWorld hw;
    auto& local = hw.world().CreateObject("data")->AddComponent<LocalData>();
    // Set as if the last game had been lost, so the check below shows that a new request clears
    // it.
    local.IsGameOver = true;
    StartLevel(local, {.level = 16,
                       .map = {"Drawing", {{"4_s_v0", "2_g"}}},
                       .returnScene = SceneTypes::Editor,
                       .autoView = true,
                       .viewDuration = -1.0f});
    EXPECT_EQ(local.SelectedLevel, 16);
    EXPECT_EQ(local.PlayMap.Name, "Drawing");
    EXPECT_EQ(local.ReturnScene, SceneTypes::Editor);
    EXPECT_TRUE(local.IsAutoMode);
    EXPECT_EQ(local.ViewDuration, -1);
    EXPECT_FALSE(local.IsGameOver);
    // This request names only a level. The map and return scene of the request before must go,
    // since a leftover map would be played again in place of level 3, but auto mode is kept.
    StartLevel(local, {.level = 3});
    EXPECT_FALSE(local.PlayMap.IsSet()) << "a drawing is played once";
    EXPECT_FALSE(local.ReturnScene);
    EXPECT_TRUE(local.IsAutoMode) << "--auto holds for the run";
}

// A headless run of the real scenes, started as the command line would.
class Spine : public ::testing::Test {
protected:
    // The scenes have to be registered before the load, which picks one by its build index. The
    // launch options are handed over here, so a test must fill them in before calling this.
    void Boot(scenes::Launch launch) {
        scenes::RegisterScenes(hw.world(), launch);
        hw.world().LoadSceneNow(static_cast<int>(SceneTypes::Boot));
    }
    // Goes through the GameData instance, so it can be used only after Boot has loaded the scenes.
    LocalData* Local() { return GameData::Instance()->LocalData(); }
    // Null until the game scene has loaded, so tests wait for it first. The pause tests also rely
    // on it to return the manager while that is disabled, because they read Enabled() as false
    // through it.
    GameStateManager* Manager() { return hw.world().FindObjectOfType<GameStateManager>(true); }
    InGameUI* Ui() { return hw.world().FindObjectOfType<InGameUI>(); }
    testing_support::HeadlessWorld hw;
};

TEST_F(Spine, BootWaitsItsFramesThenLoadsTheTitle) {
    Boot({});
    auto* boot = hw.world().FindObjectOfType<GameBoot>();
    ASSERT_NE(boot, nullptr);
    // Read from the component, so the test follows a changed wait. After exactly this many frames
    // the boot scene is still active, and one more frame must bring the title.
    const int wait = boot->m_waitFrames;
    hw.Step(wait);
    EXPECT_EQ(hw.world().GetActiveScene()->BuildIndex(), static_cast<int>(SceneTypes::Boot));
    hw.Step();
    EXPECT_EQ(hw.world().GetActiveScene()->BuildIndex(), static_cast<int>(SceneTypes::Title));
    EXPECT_TRUE(engine::Log::Contains("Loading scene Title (1)"));
    EXPECT_NE(GameData::Instance(), nullptr) << "the game data survives the scene change";
    EXPECT_TRUE(engine::Device::KeepScreenAwake());
}

TEST_F(Spine, BenchmarkModeGoesToAnAutomaticUnlimitedRun) {
    scenes::Launch l;
    l.benchmark = true;
    Boot(l);
    hw.Step(5);
    EXPECT_EQ(hw.world().GetActiveScene()->BuildIndex(), static_cast<int>(SceneTypes::Random));
    EXPECT_TRUE(Local()->IsAutoMode);
    EXPECT_EQ(Local()->ViewDuration, -1);
}

TEST_F(Spine, GameSceneEntersTheStartStateInTheFourthFrame) {
    scenes::Launch l;
    l.startScene = SceneTypes::Game;
    l.level = 3;
    Boot(l);
    ASSERT_TRUE(hw.StepUntil([&] { return Manager() != nullptr; })) << "the game scene never came";
    hw.Step(3); // Start (with Boot entered) and two more BootState updates
    EXPECT_EQ(Manager()->CurrentState(), States::Boot);
    hw.Step();
    EXPECT_EQ(Manager()->CurrentState(), States::WaitingForInput);
    EXPECT_TRUE(engine::Log::Contains("Wait Input State"));
}

TEST_F(Spine, TutorialLoadsItsTableAndHasNoTimeLimit) {
    scenes::Launch l;
    l.startScene = SceneTypes::Game;
    l.mode = Mode::Tutorial;
    Boot(l);
    ASSERT_TRUE(hw.StepUntil([&] { return Manager() != nullptr; })) << "the game scene never came";
    hw.Step();
    // A limit of 60 is planted to show that SetupViewDuration goes by the tutorial mode: the
    // manager must end with -1 all the same.
    Local()->ViewDuration = 60;
    Manager()->SetupViewDuration();
    EXPECT_EQ(Manager()->m_mapViewDuration, -1);
    EXPECT_NE(TableManager::Instance()->TutorialTable(), nullptr);
    hw.world().LoadScene(static_cast<int>(SceneTypes::Title));
    hw.Step();
    EXPECT_EQ(TableManager::Instance()->TutorialTable(), nullptr) << "dropped when the game scene goes";
}

// Starts each test in level 2 at the moment the game waits for input. Scripted input is placed by
// absolute frame number, so the tests count from `frame`, which must equal the world's frame count
// whenever an event is scheduled relative to it.
class Pause : public Spine {
protected:
    void SetUp() override {
        scenes::Launch l;
        l.startScene = SceneTypes::Game;
        l.level = 2;
        Boot(l);
        // The null check comes first because there is no manager until the game scene has loaded.
        // A failed assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(hw.StepUntil([&] { return Manager() && Manager()->CurrentState() == States::WaitingForInput; }))
            << "the game never waited for input";
        frame = hw.world().GetTime().frameCount;
    }
    // Holds a touch from the next frame for `frames` frames, then lifts it.
    void Hold(int frames) {
        // The touch is down for exactly the frames stepped here, and the lift falls in the first
        // frame after them. From frame 100, Hold(174) presses at 101, steps to 274 and lifts at
        // 275, so the caller can look at the gauge before the release.
        hw.script().TouchDown(frame + 1, {640, 360}).TouchUp(frame + 1 + frames);
        hw.Step(frames);
        frame += frames;
    }
    // The last frame stepped, as far as Hold knows. A test that calls hw.Step itself must add
    // those frames before it schedules more input from this value.
    int frame = 0;
};

TEST_F(Pause, ATouchReleasedBeforeThePauseTimeEmptiesTheGauge) {
    Hold(174); // 2.9 s
    EXPECT_TRUE(Ui()->IsGaugeVisible());
    EXPECT_NEAR(Ui()->GaugeTime(), 2.9f, 1e-3);
    // The first of these frames carries the lift that Hold scheduled, after which the gauge must
    // be hidden and back at 0.
    hw.Step(2);
    EXPECT_FALSE(Ui()->IsGaugeVisible());
    EXPECT_EQ(Ui()->GaugeTime(), 0);
    EXPECT_TRUE(Manager()->Enabled());
}

TEST_F(Pause, HoldingForThePauseTimePausesTheGame) {
    // 181 frames are 3.02 s at 60 frames a second. The 2.9 s of the test above do not pause, so
    // the two together enclose the default hold time.
    Hold(181);
    EXPECT_FALSE(Manager()->Enabled());
    EXPECT_FALSE(Ui()->IsGaugeVisible());
}

TEST_F(Pause, EscapePausesAtOnce) {
    hw.script().KeyPress(frame + 1, engine::Key::Escape);
    hw.Step();
    EXPECT_FALSE(Manager()->Enabled());
}

TEST_F(Pause, ThePauseMenuOpensUnderTheInterfaceAndANewPressResumes) {
    // Both presses are scheduled before any stepping. The first two frames contain only the first
    // press, and the 30 after them contain the second at frame + 5 and leave time for the fade.
    hw.script().KeyPress(frame + 1, engine::Key::Escape).KeyPress(frame + 5, engine::Key::Escape);
    hw.Step(2);
    EXPECT_FALSE(Manager()->Enabled());
    engine::SceneObject* menu = hw.world().Find("PauseMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->transform().Parent(), Ui()->transform().GetChild(0));
    hw.Step(30); // the second Escape presses the menu's resume: the menu fades out, then the game goes on
    EXPECT_TRUE(Manager()->Enabled());
    EXPECT_EQ(hw.world().Find("PauseMenu"), nullptr);
}

// The player's hold-to-pause time, not a fixed one: 1.5 s pauses after 1.5 s and not before.
TEST_F(Pause, AHeldTouchPausesAfterThePlayersHoldTime) {
    Local()->Accessibility.holdToPause = 1.5f;
    Hold(84); // 1.4 s
    EXPECT_TRUE(Manager()->Enabled());
    // The lift of the first touch falls in the first of these frames, so the next Hold begins a
    // new press. `frame` has to be moved on by hand, or that press would be scheduled in the past.
    hw.Step(2);
    frame += 2;
    Hold(92); // 1.53 s
    EXPECT_FALSE(Manager()->Enabled());
}

// The pause follows its binding: Escape no longer pauses once pause is on P; P does.
TEST_F(Pause, ThePauseKeyIsThePlayersBinding) {
    engine::Bindings bindings;
    bindings.BindKey(engine::Action::Pause, engine::Key::P);
    engine::Input::SetBindings(bindings);
    // The two steps below split these presses: 2 frames take in Escape alone, and 3 more reach
    // frame + 5 and so take in P at frame + 4.
    hw.script().KeyPress(frame + 1, engine::Key::Escape).KeyPress(frame + 4, engine::Key::P);
    hw.Step(2);
    EXPECT_TRUE(Manager()->Enabled());
    hw.Step(3);
    EXPECT_FALSE(Manager()->Enabled());
}

TEST(PausableStates, OnlyTheViewingPartOfALevelPauses) {
    const std::pair<States, bool> table[] = {
        {States::Boot, false},       {States::WaitingForInput, true}, {States::Viewing, true},
        {States::Fading, true},      {States::NextPlayer, true},      {States::WaitAnswer, false},
        {States::Answer, false},     {States::Gameover, false}};
    // Adding a state before Max stops the build until the table has another row. Only the number
    // of rows is compared, so a state listed twice would not be noticed here.
    static_assert(std::size(table) == static_cast<size_t>(States::Max), "every state has its row");
    for (const auto& [state, pausable] : table)
        EXPECT_EQ(GameStateManager::IsPausable(state), pausable) << static_cast<int>(state);
}

TEST_F(Pause, NoPauseWhileAnswering) {
    Manager()->ChangeState(States::Answer);
    hw.Step();
    // The single step above did not move `frame`, so frame + 2 is the very next frame, with the
    // change to Answer already made.
    hw.script().KeyPress(frame + 2, engine::Key::Escape);
    Hold(200);
    EXPECT_TRUE(Manager()->Enabled());
    EXPECT_FALSE(Ui()->IsGaugeVisible());
}

} // namespace
