// The level pages as a player meets them in the real main menu, and the rules behind them.
#include "MenuFixture.h"

#include "art/MenuArt.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/LevelButtonRoot.h"
#include "game/menus/LevelSelectButton.h"
#include "game/menus/MainMenuBackground.h"

#include <algorithm>
#include <cctype>

using game::GameDefine;
using game::LevelButtonRoot;
using game::LevelSelectButton;
using menus_test::MenuTest;

namespace {

// The text of a button's named part ("LevelName", "ViewCount").
std::string PartText(engine::SceneObject& o, const char* part) {
    // A missing part comes back as a readable text instead of a null access, so the failed
    // comparison names the part.
    engine::Transform* t = o.transform().Find(part);
    return t ? t->gameObject().GetComponent<engine::Text>()->text() : "(no " + std::string(part) + ")";
}

TEST(LevelSelectRules, StartPageFollowsTheLevelLastChosen) {
    testing_support::HeadlessWorld hw;
    engine::SceneObject* o = hw.world().CreateObject("GameData");
    // The page function is static and takes no level, so it has to find the chosen one through the
    // game data; hence these two components and the step before the first call.
    o->AddComponent<game::GameData>();
    auto& local = o->AddComponent<game::LocalData>();
    hw.Step();
    // Eight levels to a page: level 8 gives (8 - 1) / 8 = 0 and level 9 gives (9 - 1) / 8 = 1.
    // Level 0, which the tutorial uses, falls on the first page.
    for (auto [level, page] : {std::pair{0, 0}, {1, 0}, {8, 0}, {9, 1}, {16, 1}, {17, 2}}) {
        local.SelectedLevel = level;
        EXPECT_EQ(LevelButtonRoot::GetStartPageNumber(), page) << "level " << level;
    }
}

TEST(LevelSelectRules, ViewpointCountsByLevel) {
    // The cases sit on both sides of each border: 4 viewpoints up to level 4, 7 from level 5 to
    // 20, and 14 from level 21.
    for (auto [level, count] : {std::pair{1, 4}, {3, 4}, {4, 4}, {5, 7}, {12, 7}, {20, 7}, {21, 14}})
        EXPECT_EQ(LevelSelectButton::getViewNumberByLevel(level), count) << "level " << level;
}

TEST_F(MenuTest, EachButtonShowsItsLevelAndViewpoints) {
    OpenMainMenu();
    // The space at the end is part of the text the button shows.
    EXPECT_EQ(PartText(Object("Level3"), "LevelName"), "Level 3 ");
    EXPECT_EQ(PartText(Object("Level3"), "ViewCount"), "4");
    // The menu is open on the first page here, yet level 12 is found: the buttons of the other
    // page exist too.
    EXPECT_EQ(PartText(Object("Level12"), "LevelName"), "Level 12 ");
    EXPECT_EQ(PartText(Object("Level12"), "ViewCount"), "7");
    EXPECT_EQ(Get<LevelSelectButton>("Level16").Level(), 16);
}

TEST_F(MenuTest, MenuOpensOnThePageOfTheLevelWithItsTempleAndArrows) {
    OpenMainMenu(12);
    auto* root = world.FindObjectOfType<LevelButtonRoot>();
    ASSERT_NE(root, nullptr);
    // Level 12 gives (12 - 1) / 8 = 1, the second page and the last, so there is a way back but
    // none forward.
    EXPECT_EQ(root->CurrentPage(), 1);
    EXPECT_EQ(Get<engine::Text>("TempleName").text(), "Temple of Anubis");
    EXPECT_NE(world.Find("PreviousPage"), nullptr);
    EXPECT_EQ(world.Find("NextPage"), nullptr) << "no page after the last";
    auto* bg = world.FindObjectOfType<game::MainMenuBackground>();
    EXPECT_EQ(bg->CurrentIndex(), 1);
    EXPECT_EQ(bg->MainImage()->sprite, art::TempleBackdrop(1));
}

TEST_F(MenuTest, CompletionIconsShowWhatWasCompletedInEachMode) {
    Boot();
    Data().SystemData()->EnableFirstTimeFlag();
    // Scores count levels from 0, so index 2 is level 3. It is set before the menu loads, for the
    // buttons to be built with it.
    Data().GetScoreData(0)->SetComplete(GameDefine::GameMode::Normal, 2, true); // level 3, Normal only
    Load(game::SceneTypes::MainMenu, 50);
    engine::Transform* icons = Object("Level3").transform().Find("Icons");
    ASSERT_NE(icons, nullptr);
    auto icon = [&](GameDefine::GameMode m) {
        // The mode's value is used as the child's index, so the icons under "Icons" must stand in
        // the order of the GameMode values.
        return icons->GetChild(static_cast<int>(m))->gameObject().GetComponent<engine::Image>()->sprite;
    };
    // Sprites are compared by pointer, which works as long as ModeIcon hands out the same sprite
    // for the same mode and state.
    EXPECT_EQ(icon(GameDefine::GameMode::Normal), art::ModeIcon(GameDefine::GameMode::Normal, true));
    EXPECT_EQ(icon(GameDefine::GameMode::Time), art::ModeIcon(GameDefine::GameMode::Time, false));
    EXPECT_EQ(icon(GameDefine::GameMode::Reverse), art::ModeIcon(GameDefine::GameMode::Reverse, false));

    // The mode window of that level shows the same.
    Press("Level3", 10);
    std::vector<std::shared_ptr<engine::UiSprite>> shown;
    engine::SceneObject& window = Object("ModeWindow");
    // The window holds other images as well, so they are picked by name. They are expected in the
    // order of the modes, Normal first.
    for (auto* img : window.GetComponentsInChildren<engine::Image>())
        if (img->gameObject().Name() == "CompletionIcon") shown.push_back(img->sprite);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], art::ModeIcon(GameDefine::GameMode::Normal, true));
    EXPECT_EQ(shown[1], art::ModeIcon(GameDefine::GameMode::Time, false));
}

TEST_F(MenuTest, ATapOpensOneModeWindowAndASwipeTurnsThePage) {
    OpenMainMenu();
    auto* root = world.FindObjectOfType<LevelButtonRoot>();
    // A swipe to the left that starts on a button: the next page, no window.
    const engine::Vec2 from = ScreenCentre(Object("Level2"));
    auto& s = hw.script();
    // Events are booked for coming frames: down on the next one, six moves of 40 to the left, 240
    // in all, and up on the frame after the last move.
    s.TouchDown(Frame() + 1, from);
    for (int i = 1; i <= 6; ++i)
        s.TouchMove(Frame() + 1 + i, from - engine::Vec2(40.0f * i, 0));
    s.TouchUp(Frame() + 8);
    hw.Step(60);
    EXPECT_EQ(root->CurrentPage(), 1);
    EXPECT_EQ(world.FindWithTag(game::TagDefine::WINDOW), nullptr);
    // The cast matters: isalpha is undefined for a negative char, which a byte of a non-English
    // letter can be.
    for (const auto& line : engine::Log::Captured()) // every line says what it is about
        EXPECT_TRUE(std::any_of(line.text.begin(), line.text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            << "a bare number in the log: " << line.text;

    // A tap opens the mode window for that level; a second tap elsewhere opens no second one.
    Press("Level9", 10);
    EXPECT_EQ(Local().SelectedLevel, 9);
    EXPECT_EQ(world.FindObjectsWithTag(game::TagDefine::WINDOW).size(), 1u);
    // Called directly, not pressed, so the click reaches the button whatever the open window
    // covers, and it is the button that must refuse.
    world.Find("Level10")->GetComponent<LevelSelectButton>()->OnClick();
    EXPECT_EQ(world.FindObjectsWithTag(game::TagDefine::WINDOW).size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("Mode window already exists!"));
    // The refused click must leave the choice alone, or the open window would start level 10
    // instead of 9.
    EXPECT_EQ(Local().SelectedLevel, 9);
}

} // namespace

namespace {

TEST_F(MenuTest, TheMenuFollowsTheScreen) {
    for (bool viewer : {false, true}) {
        // Switched on before the load, since the scene chooses its menu while it is being built.
        if (viewer) world.GetModule<engine::InputSystem>()->SetHeadMountedViewer(true);
        // Only the first pass boots. The second keeps the same world and its seen tips, and just
        // loads the menu again.
        if (!viewer)
            OpenMainMenu();
        else
            Load(game::SceneTypes::MainMenu, 5);
        EXPECT_EQ(world.Find("UIMenu") != nullptr, !viewer);
        EXPECT_EQ(world.Find("ViewerMenu") != nullptr, viewer);
        EXPECT_EQ(world.Find("GazeRoot") != nullptr, viewer)
            << "the gaze reach and reticle only in the viewer";
        if (viewer) {
            EXPECT_FALSE(engine::Input::GyroEnabled());
            // Level 16 belongs to the second page, so finding it shows that the viewer's menu is
            // not limited to the first.
            EXPECT_NE(world.Find("Level16"), nullptr) << "every level has its gaze button";
        }
    }
}

} // namespace
