// A scene change chosen in a window: once the fade toward it runs, it happens, whatever becomes of
// the window (the back key is held meanwhile, and a window removed anyway takes nothing with it).
#include "MenuFixture.h"

#include "engine/ui/FocusNavigator.h"
#include "game/menus/UIMenuWindowBase.h"

#include <ostream>
#include <string>

using game::GameDefine;
using game::SceneTypes;
using menus_test::MenuTest;

namespace {

struct ChosenInAWindow {
    const char* name;
    const char* window;
    const char* choice;
    SceneTypes arrives;
};
void PrintTo(const ChosenInAWindow& c, std::ostream* os) { *os << c.name; }

class SceneChange : public MenuTest, public ::testing::WithParamInterface<ChosenInAWindow> {
protected:
    // Opens the case's window with the scene it belongs to.
    void OpenWindow() {
        const std::string name = GetParam().name;
        if (name == "ModeWindow") {
            OpenMainMenu();
            PressAndWaitForWindow("Level3");
        } else if (name == "Tips") {
            Boot(); // a first start: the tips hold the tutorial button
            Load(SceneTypes::MainMenu, 60);
        } else {
            Boot();
            Local().SelectedLevel = 1;
            Load(SceneTypes::Game, 20);
            hw.script().KeyPress(Frame() + 1, engine::Key::Escape);
            hw.Step(3);
        }
        ASSERT_NE(world.Find(GetParam().window), nullptr);
        ASSERT_TRUE(hw.StepUntil([&] { return world.Find("OpeningShield") == nullptr; }, 120));
    }
    void Escape() {
        hw.script().KeyPress(Frame() + 1, engine::Key::Escape);
        hw.Step(3);
    }
    bool Arrived() { return Active() == static_cast<int>(GetParam().arrives); }
};

TEST_P(SceneChange, TheBackKeyLeavesTheWindowUnderTheFadeAndTheSceneChanges) {
    OpenWindow();
    Press(GetParam().choice, 2);
    Escape();
    engine::SceneObject* window = world.Find(GetParam().window);
    ASSERT_NE(window, nullptr) << "the back key closed the window under the fade";
    EXPECT_FALSE(window->GetComponent<game::UIMenuWindowBase>()->IsClosing());
    EXPECT_TRUE(hw.StepUntil([&] { return Arrived(); }, 120));
}

// However a menu window goes (here removed outright), the choice is the fader's from the click on.
// (The pause menu carries its own fader, which would go with it.)
using MenuWindowSceneChange = SceneChange;
TEST_P(MenuWindowSceneChange, AWindowRemovedUnderTheFadeTakesNotTheChoiceWithIt) {
    OpenWindow();
    Press(GetParam().choice, 2);
    world.Destroy(world.Find(GetParam().window));
    EXPECT_TRUE(hw.StepUntil([&] { return Arrived(); }, 120));
}

const ChosenInAWindow kModeWindow{"ModeWindow", "ModeWindow", "NormalButton", SceneTypes::LoadGame};
const ChosenInAWindow kTips{"Tips", "FirstTimeTips", "TutorialButton", SceneTypes::Game};
const ChosenInAWindow kPause{"Pause", "PauseMenu", "LeaveButton", SceneTypes::MainMenu};
std::string CaseName(const ::testing::TestParamInfo<ChosenInAWindow>& info) { return info.param.name; }
INSTANTIATE_TEST_SUITE_P(Windows, SceneChange, ::testing::Values(kModeWindow, kTips, kPause), CaseName);
INSTANTIATE_TEST_SUITE_P(Windows, MenuWindowSceneChange, ::testing::Values(kModeWindow, kTips), CaseName);

TEST_F(MenuTest, TheLevelChosenInTheModeWindowIsTheOnePlayedThoughTheWindowIsGone) {
    OpenMainMenu();
    PressAndWaitForWindow("Level3");
    Press("TimeButton", 2);
    world.Destroy(world.Find("ModeWindow"));
    ASSERT_TRUE(hw.StepUntil([&] { return Active() == static_cast<int>(SceneTypes::LoadGame); }, 120));
    EXPECT_EQ(Local().SelectedLevel, 3);
    EXPECT_EQ(Local().GameMode, GameDefine::GameMode::Time);
}

} // namespace
