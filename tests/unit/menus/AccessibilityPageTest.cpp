// The settings' Accessibility page: a binding waits for the next key (Escape keeps the old one, a
// key another action had is swapped), the reset, every option written to Settings.csv at once, and
// the settings' windows built again for the screen's new shape when it turns while they are open.
#include "MenuFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/FocusNavigator.h"
#include "game/menus/AccessibilityPage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PlayerSettings.h"

#include <fstream>

using engine::Action;
using engine::Key;
using menus_test::MenuTest;

namespace {

std::string SettingsFile() {
    std::ifstream in(engine::Device::PersistentDataPath() / game::PlayerSettings::FILE_NAME);
    return {std::istreambuf_iterator<char>(in), {}};
}

class AccessibilityPage : public MenuTest {
protected:
    void OpenPage() {
        OpenMainMenu();
        PressAndWaitForWindow("SettingsButton");
        PressAndWaitForWindow("AccessibilityButton");
    }
    void KeyPress(Key key) {
        hw.script().KeyPress(Frame() + 1, key);
        hw.Step(3);
    }
    Key KeyOf(Action a) { return engine::Input::CurrentBindings().KeyOf(a); }
    bool Waiting() { return world.Find("BindingWaitPanel") != nullptr; }
};

TEST_F(AccessibilityPage, ABindingWaitsForTheNextKeyAndEscapeKeepsTheOldOne) {
    OpenPage();
    Press("Bind_confirm");
    ASSERT_TRUE(Waiting());
    KeyPress(Key::Escape);
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(KeyOf(Action::Confirm), Key::Return);
    EXPECT_NE(world.Find("AccessibilityWindow"), nullptr) << "Escape cancelled the wait only";

    Press("Bind_confirm");
    KeyPress(Key::Up); // look up's key: the two change hands
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(KeyOf(Action::Confirm), Key::Up);
    EXPECT_EQ(KeyOf(Action::LookUp), Key::Return);
    EXPECT_NE(SettingsFile().find("bind.confirm,Up\n"), std::string::npos) << SettingsFile();

    Press("Bind_confirm");
    Press("BindingCancel");
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(KeyOf(Action::Confirm), Key::Up);
    Press("BindingsReset");
    EXPECT_TRUE(engine::Input::CurrentBindings().IsDefault());
    EXPECT_EQ(SettingsFile().find("bind."), std::string::npos) << SettingsFile();
}

TEST_F(AccessibilityPage, EveryOptionIsKeptAtOnce) {
    OpenPage();
    const struct {
        const char* control;
        const char* row;
        const char* tab;
    } cases[] = {{"TextSizeLargest", "text_size,largest", "AccessibilityTabDisplay"},
                 {"TextSizeLarge", "text_size,large", "AccessibilityTabDisplay"},
                 {"SubtitlesToggle", "subtitles,off", "AccessibilityTabDisplay"},
                 {"SubtitleBackgroundBox", "subtitle_background,box", "AccessibilityTabDisplay"},
                 {"ReduceMotion", "reduce_motion,on", "AccessibilityTabDisplay"},
                 {"InvertLook", "invert_look,on", "AccessibilityTabLook"},
                 {"LookButtonToggle", "look_button,toggle", "AccessibilityTabLook"}};
    for (const auto& c : cases) {
        Press(c.tab);
        Press(c.control);
        EXPECT_NE(SettingsFile().find(std::string(c.row) + "\n"), std::string::npos) << c.control;
    }
    Get<engine::Slider>("LookSensitivity").SetValue(1); // a power of two: 2×
    Get<engine::Slider>("HoldToPause").SetValue(1.5f);
    hw.Step();
    EXPECT_NE(SettingsFile().find("look_sensitivity,2\n"), std::string::npos) << SettingsFile();
    EXPECT_NE(SettingsFile().find("hold_to_pause,1.5\n"), std::string::npos) << SettingsFile();
    const engine::LookSettings look = engine::Input::CurrentLook();
    EXPECT_EQ(look, (engine::LookSettings{2, true, true})) << "the input follows at once";
    EXPECT_FLOAT_EQ(game::GameData::CurrentAccessibility().holdToPause, 1.5f);
    KeyPress(Key::Escape); // back: the page's close
    EXPECT_EQ(world.Find("AccessibilityWindow"), nullptr);
    EXPECT_NE(world.Find("SettingsWindow"), nullptr) << "back on the settings' first page";
}

TEST_F(AccessibilityPage, ATextSizeChosenOnThePageShowsOnTheOpenWindowsAtOnce) {
    OpenPage();
    auto titleSize = [&] { // the page's first text, its heading
        return world.Find("AccessibilityWindow")->GetComponentInChildren<engine::Text>(true)->fontSize;
    };
    const int normal = titleSize();
    Press("AccessibilityTabDisplay");
    Press("TextSizeLargest");
    hw.Step(2);
    EXPECT_EQ(titleSize(), std::lround(normal * 1.5)) << "not only on the next screen";
    Press("TextSizeNormal");
    hw.Step(2);
    EXPECT_EQ(titleSize(), normal);
}

TEST_F(AccessibilityPage, TheSettingsWindowsAreBuiltAgainWhenTheScreenTurns) {
    OpenPage();
    auto width = [&](const char* window) { // of its panel, the window's first child
        engine::SceneObject* w = world.Find(window);
        return w ? engine::RectOf(w->transform().GetChild(0)->gameObject()).SizeDelta().x : 0.0f;
    };
    const float wideSettings = width("SettingsWindow"), widePage = width("AccessibilityWindow");
    engine::Renderer::Of(world).SetFrameSize(720, 1280);
    hw.Step(3);
    ASSERT_NE(world.Find("SettingsWindow"), nullptr);
    ASSERT_NE(world.Find("AccessibilityWindow"), nullptr);
    EXPECT_LT(width("SettingsWindow"), wideSettings);
    EXPECT_LT(width("AccessibilityWindow"), widePage);
    EXPECT_GT(world.Find("AccessibilityWindow")->transform().SiblingIndex(),
              world.Find("SettingsWindow")->transform().SiblingIndex())
        << "the page stays over the settings";
}

// The page's three tabs show one at a time; the keyboard reaches them from the rows and opens one
// with confirm, its first control taking the focus.
TEST_F(AccessibilityPage, TheTabsShowOneAtATimeAndTheKeyboardOpensThem) {
    OpenPage();
    auto shown = [&](const char* name) { return world.Find(name) != nullptr; };
    EXPECT_TRUE(shown("Bind_confirm"));
    EXPECT_FALSE(shown("TextSizeLarge"));
    EXPECT_FALSE(shown("LookSensitivity"));
    Press("AccessibilityTabDisplay");
    EXPECT_FALSE(shown("Bind_confirm"));
    EXPECT_TRUE(shown("TextSizeLarge"));

    auto& navigator = *world.FindObjectsOfType<engine::FocusNavigator>().front();
    auto focused = [&] { return navigator.Focused() ? navigator.Focused()->gameObject().Name() : std::string(); };
    KeyPress(Key::Down); // the first key shows the focus: the tab's first control
    EXPECT_EQ(focused(), "TextSizeNormal");
    KeyPress(Key::Up);
    for (int i = 0; i < 3 && focused() != "AccessibilityTabLook"; ++i) KeyPress(Key::Right);
    ASSERT_EQ(focused(), "AccessibilityTabLook");
    KeyPress(Key::Return);
    EXPECT_TRUE(shown("LookSensitivity"));
    EXPECT_FALSE(shown("TextSizeLarge"));
    EXPECT_EQ(focused(), "LookSensitivity");
}

// A text size picked on the page lays the page out again for it, on the tab the player was on and
// with the focus where it was; every row has grown with its text.
TEST_F(AccessibilityPage, APickedTextSizeLaysThePageOutAgainOnTheSameTab) {
    OpenPage();
    const float rowHeight = engine::RectOf(Object("Bind_confirm")).SizeDelta().y;
    Press("AccessibilityTabDisplay");
    auto& navigator = *world.FindObjectsOfType<engine::FocusNavigator>().front();
    KeyPress(Key::Down);
    KeyPress(Key::Right);
    KeyPress(Key::Right);
    ASSERT_EQ(navigator.Focused()->gameObject().Name(), "TextSizeLargest");
    KeyPress(Key::Return);
    hw.Step(2);
    ASSERT_EQ(world.FindObjectsOfType<game::AccessibilityPage>().size(), 1u) << "one page, built again";
    EXPECT_NE(world.Find("TextSizeLargest"), nullptr) << "still on the Display tab";
    EXPECT_EQ(world.Find("OpeningShield"), nullptr) << "in place at once, not opening again";
    ASSERT_NE(navigator.Focused(), nullptr);
    EXPECT_EQ(navigator.Focused()->gameObject().Name(), "TextSizeLargest");
    Press("AccessibilityTabControls");
    EXPECT_FLOAT_EQ(engine::RectOf(Object("Bind_confirm")).SizeDelta().y, rowHeight * 1.5f);
}

} // namespace
