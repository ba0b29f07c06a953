// The menus played headless through the pointer, as a player would: title, level pages, the mode
// window, the countdown, the game, the pause menu and back.
#include "TestSupport.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/ViewingState.h"
#include "game/menus/LevelButtonRoot.h"
#include "game/persistence/GameData.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

namespace {

using game::SceneTypes;
using States = game::GameStateManager::States;

class MenuFlow : public ::testing::Test {
protected:
    testing_support::HeadlessWorld hw;

    void Boot(SceneTypes start = SceneTypes::Title) {
        scenes::Launch launch;
        launch.startScene = start;
        scenes::RegisterScenes(hw.world(), launch);
        hw.world().LoadSceneNow(static_cast<int>(SceneTypes::Boot));
        hw.Step(10);
    }
    int Frame() { return hw.world().GetTime().frameCount; }
    int Active() { return hw.world().GetActiveScene()->BuildIndex(); }
    // A tap at the centre of the named control (screen and canvas are both 1280 × 720).
    void Press(const char* name, int settle = 3) {
        engine::SceneObject* o = hw.world().Find(name);
        ASSERT_NE(o, nullptr) << name;
        engine::Vec2 c[4];
        engine::RectOf(*o).CanvasCorners(c);
        const engine::Vec2 at = (c[0] + c[2]) * 0.5f + engine::Vec2(640, 360);
        hw.script().TouchDown(Frame() + 1, at).TouchUp(Frame() + 2);
        hw.Step(settle);
    }
    // Steps until the active scene is `scene`, at most `frames` frames.
    bool StepUntil(SceneTypes scene, int frames) {
        for (int i = 0; i < frames && Active() != static_cast<int>(scene); ++i)
            hw.Step();
        return Active() == static_cast<int>(scene);
    }
};

TEST_F(MenuFlow, TitleToLevelThreeThroughTheCountdown) {
    Boot();
    ASSERT_EQ(Active(), static_cast<int>(SceneTypes::Title));
    hw.Step(80); // the start mark has appeared
    Press("StartText");
    ASSERT_TRUE(StepUntil(SceneTypes::MainMenu, 60));
    hw.Step(60);
    Press("CloseButton", 30); // the first start's tips
    Press("Level3");
    ASSERT_NE(hw.world().Find("ModeWindow"), nullptr);
    hw.Step(20);
    Press("NormalButton");
    ASSERT_TRUE(StepUntil(SceneTypes::LoadGame, 60));
    ASSERT_TRUE(StepUntil(SceneTypes::Game, 400));
    EXPECT_TRUE(engine::Log::Contains("Loaded map name = Level3"));
    EXPECT_EQ(hw.world().Find("Countdown"), nullptr) << "the countdown goes once the game has taken over";
    EXPECT_NE(hw.world().FindObjectOfType<game::GameStateManager>(), nullptr);
    game::LocalData* local = game::GameData::CurrentLocalData();
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->SelectedLevel, 3);
    EXPECT_EQ(local->GameMode, game::GameDefine::GameMode::Normal);
}

// The title's mark takes no click while it appears: a scripted press waits for it (as for a fade)
// instead of being dropped, and then opens the menu.
TEST_F(MenuFlow, APressOnTheTitleMarkWaitsUntilTheMarkTakesIt) {
    Boot();
    ASSERT_EQ(Active(), static_cast<int>(SceneTypes::Title));
    hw.script().Press(Frame() + 1, "StartText");
    // Once the scene's fade from black is over, the mark is there but does not take the press yet.
    EXPECT_TRUE(hw.StepUntil(
        [&] { return hw.script().Unfinished().find("StartText is not interactable") != std::string::npos; }, 100))
        << hw.script().Unfinished();
    ASSERT_TRUE(StepUntil(SceneTypes::MainMenu, 200));
    EXPECT_EQ(hw.script().Unfinished(), "");
    EXPECT_GT(hw.script().Delay(), 40) << "the press waited while the mark appeared";
}

TEST_F(MenuFlow, LeavingThroughThePauseMenuOpensThePageOfTheLevel) {
    Boot();
    game::LocalData* local = game::GameData::CurrentLocalData();
    ASSERT_NE(local, nullptr);
    local->SelectedLevel = 12;
    hw.world().LoadScene(static_cast<int>(SceneTypes::Game));
    ASSERT_TRUE(StepUntil(SceneTypes::Game, 10));
    hw.Step(10);
    hw.script().KeyPress(Frame() + 1, engine::Key::Escape);
    hw.Step(5);
    ASSERT_NE(hw.world().Find("PauseMenu"), nullptr);
    Press("LeaveButton");
    ASSERT_TRUE(StepUntil(SceneTypes::MainMenu, 60));
    hw.Step(10);
    auto* root = hw.world().FindObjectOfType<game::LevelButtonRoot>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->CurrentPage(), 1);
}

// From the menus of a first start (a fresh data folder) into a level, the viewing time set to
// `viewTime` in the settings: the title, the tips, then `button` (pressed where the menus show it).
class LevelStart : public MenuFlow {
protected:
    game::GameStateManager* Manager() { return hw.world().FindObjectOfType<game::GameStateManager>(); }
    States State() { return Manager() ? Manager()->CurrentState() : States::Boot; }
    game::ViewingState* Viewing() { return Manager() ? Manager()->State<game::ViewingState>() : nullptr; }

    // Up to the first viewpoint's viewing, started by its gaze button.
    void IntoTheFirstViewing() {
        ASSERT_TRUE(StepUntil(SceneTypes::Game, 120));
        ASSERT_TRUE(hw.StepUntil([&] { return State() == States::WaitingForInput; }, 120));
        hw.script().Gaze(Frame() + 1, "StartButton");
        ASSERT_TRUE(hw.StepUntil([&] { return State() == States::Viewing; }, 300)) << "the viewing never started";
    }
};

TEST_F(LevelStart, ANewMazeOnAFirstStartIsATimedLevelWhoseFirstViewpointEndsOnItsTimer) {
    Boot();
    hw.Step(80);
    Press("StartText");
    ASSERT_TRUE(StepUntil(SceneTypes::MainMenu, 60));
    hw.Step(60);
    Press("CloseButton", 30); // the first start's tips
    Press("SettingsButton", 30);
    Press("ViewTime15", 5);
    Press("CloseButton", 30);
    Press("AutoMazeButton");
    IntoTheFirstViewing();
    const game::LocalData* local = game::GameData::CurrentLocalData();
    EXPECT_EQ(local->GameMode, game::GameDefine::GameMode::Automatic);
    EXPECT_FALSE(local->IsTutorial());
    EXPECT_GE(local->SelectedLevel, game::GameDefine::FIRST_LEVEL) << "a numbered level";
    EXPECT_FALSE(Viewing()->IsPermanentLevel()) << "the viewing has a timer";
    // The chosen 15 s and a little: the viewpoint ends by itself, not by the exit.
    ASSERT_TRUE(hw.StepUntil([&] { return State() == States::Fading; }, 16 * 60)) << "the first viewpoint never ended";
    EXPECT_FALSE(Viewing()->WasSkipped);
    EXPECT_EQ(Active(), static_cast<int>(SceneTypes::Game));
}

TEST_F(LevelStart, TheTutorialButtonPlaysTheTutorialsMapWithoutATimer) {
    Boot();
    hw.Step(80);
    Press("StartText");
    ASSERT_TRUE(StepUntil(SceneTypes::MainMenu, 60));
    hw.Step(60);
    Press("TutorialButton"); // the first start's tips hold it
    IntoTheFirstViewing();
    const game::LocalData* local = game::GameData::CurrentLocalData();
    EXPECT_TRUE(local->IsTutorial());
    EXPECT_EQ(local->SelectedLevel, game::GameDefine::TUTORIAL_LEVEL);
    EXPECT_TRUE(engine::Log::Contains("Loaded map name = Level0"));
    EXPECT_TRUE(Viewing()->IsPermanentLevel()) << "no time limit (its exit moves on; ViewingPass plays it through)";
}

} // namespace
