// The player's text size (Normal, Large, Largest) on every UI text: each text is drawn at the size it
// was designed at times the player's factor, from the first frame of a screen built after the choice
// and at once on a screen already open when the choice changes.
#include "MenuFixture.h"

#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/menus/UITextSize.h"
#include "game/persistence/PlayerSettings.h"

#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using game::SceneTypes;
using game::TextSize;
using menus_test::MenuTest;

namespace {

std::string PathOf(const engine::SceneObject& o) {
    std::string path = o.Name();
    for (const engine::Transform* p = o.transform().Parent(); p; p = p->Parent())
        path = p->gameObject().Name() + "/" + path;
    return path;
}

class TextSizeTest : public MenuTest {
protected:
    // Every UI text of the world (shown or not) with its size, in the world's order.
    std::vector<std::pair<std::string, int>> Sizes() {
        std::vector<std::pair<std::string, int>> out;
        for (engine::Text* t : world.FindObjectsOfType<engine::Text>(true))
            out.emplace_back(PathOf(t->gameObject()), t->fontSize);
        return out;
    }
    // Texts built past the one place that gives them the player's size.
    std::vector<std::string> WithoutTextSize() {
        std::vector<std::string> out;
        for (engine::Text* t : world.FindObjectsOfType<engine::Text>(true))
            if (!t->gameObject().GetComponent<game::UITextSize>()) out.push_back(PathOf(t->gameObject()));
        return out;
    }
    void Choose(TextSize size) {
        game::AccessibilityOptions options = Local().Accessibility;
        options.textSize = size;
        game::PlayerSettings::Instance()->SetAccessibility(options);
        game::UITextSize::ApplyToAll();
    }
};

// No screen builds a text of its own size: the menu with its windows (the settings, the Progress
// window, the mode window), a level with its pause menu and the editor.
TEST_F(TextSizeTest, EveryTextOfEveryScreenTakesThePlayersSize) {
    OpenMainMenu();
    PressAndWaitForWindow("SettingsButton");
    EXPECT_EQ(WithoutTextSize(), std::vector<std::string>{}) << "the menu and its settings";
    Press("CloseButton");
    PressAndWaitForWindow("ProgressButton");
    EXPECT_EQ(WithoutTextSize(), std::vector<std::string>{}) << "the Progress window";
    Press("ProgressCloseButton", 30);
    PressAndWaitForWindow("Level1");
    EXPECT_EQ(WithoutTextSize(), std::vector<std::string>{}) << "the mode window";
    Local().SelectedLevel = 1;
    Load(SceneTypes::Game, 120);
    hw.script().KeyPress(Frame() + 1, engine::Key::Escape);
    ASSERT_TRUE(hw.StepUntil([&] { return world.Find("ResumeButton") != nullptr; }, 60))
        << "the pause menu opens";
    EXPECT_EQ(WithoutTextSize(), std::vector<std::string>{}) << "a level and its pause menu";
    Load(SceneTypes::Editor, 20);
    EXPECT_EQ(WithoutTextSize(), std::vector<std::string>{}) << "the editor";
}

// Largest from Settings.csv: the menu is built with every text half as large again as at Normal.
TEST_F(TextSizeTest, ALargerSizeFromTheSettingsFileShowsFromTheFirstFrame) {
    std::ofstream(hw.dataDir() / game::PlayerSettings::FILE_NAME) << "text_size,largest\n";
    OpenMainMenu();
    const auto texts = world.FindObjectsOfType<engine::Text>(true);
    ASSERT_FALSE(texts.empty());
    for (engine::Text* t : texts) {
        const auto* size = t->gameObject().GetComponent<game::UITextSize>();
        ASSERT_NE(size, nullptr) << PathOf(t->gameObject());
        EXPECT_EQ(t->fontSize, std::lround(size->m_designSize * 1.5)) << PathOf(t->gameObject());
    }
}

// The size picked with the settings window open: that window and the menu under it show it at once
// (nothing is built again), the menu's bar buttons grow with their labels, back and forth, and the
// window still fits the screen.
TEST_F(TextSizeTest, ASizePickedWhileAWindowIsOpenShowsAtOnceAndTheWindowStillFits) {
    OpenMainMenu();
    PressAndWaitForWindow("SettingsButton");
    const auto normal = Sizes();
    const engine::Vec2 barButton = engine::RectOf(Object("SettingsButton")).SizeDelta();
    for (const auto& [size, factor] : {std::pair{TextSize::Largest, 1.5}, std::pair{TextSize::Large, 1.25},
                                       std::pair{TextSize::Normal, 1.0}}) {
        SCOPED_TRACE(factor);
        Choose(size);
        hw.Step(2);
        const auto now = Sizes();
        ASSERT_EQ(now.size(), normal.size()) << "the same texts, not built again";
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].first, normal[i].first);
            EXPECT_EQ(now[i].second, std::lround(normal[i].second * factor)) << now[i].first;
        }
        EXPECT_NEAR(engine::RectOf(Object("SettingsButton")).SizeDelta().y, barButton.y * factor, 0.01f);
        const engine::LayoutReport layout = engine::CheckLayout(world);
        EXPECT_TRUE(layout.Passed()) << layout.coveredBy
                                     << (layout.problems.empty() ? "" : layout.problems.front());
    }
}

} // namespace
