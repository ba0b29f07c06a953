// The notices about the player's files, as a player meets them: over the scene that is on, in the
// player's language, gone on a press of their close button or by themselves.
#include "MenuFixture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/menus/NoticeBoard.h"
#include "game/menus/UITextSize.h"
#include "game/persistence/Notices.h"
#include "game/persistence/PlayerSettings.h"
#include "game/persistence/TableManager.h"
#include "scenes/SceneConfig.h"

#include <cmath>
#include <filesystem>
#include <fstream>

using game::Notices;
using menus_test::MenuTest;
using Row = Notices::Row;

namespace {

// The notices are static and outlive a test's world, so they are emptied before and after each
// test; one left waiting would turn up in the next.
class NoticeTest : public MenuTest {
protected:
    void SetUp() override { Notices::Reset(); }
    void TearDown() override { Notices::Reset(); }
    // Looked up anew on each call, as panels come and go between steps. Null means that no notice
    // is on.
    engine::SceneObject* Panel() { return world.Find("NoticePanel"); }
    std::string Shown(const char* part) { return Get<engine::Text>(part).text(); }
};

TEST_F(NoticeTest, ADamagedSettingsFileIsToldAtStartAndThePanelClosesOnItsButton) {
    std::filesystem::create_directories(hw.dataDir());
    // The folder has to exist first, as a stream creates none. The temporary stream closes at the
    // end of this statement, so the damaged file is complete before Boot reads it.
    std::ofstream(hw.dataDir() / game::PlayerSettings::FILE_NAME) << "MusicVolume,loud\n";
    Boot();
    ASSERT_TRUE(hw.StepUntil([&] { return Panel() != nullptr; }, 30)) << "no notice";
    EXPECT_EQ(Shown("Headline"), "The settings file was damaged: the default settings are used.");
    // The reason's object is there even without a reason, but switched off, so the test asks
    // whether it is active and not whether it exists.
    engine::Transform* reason = Panel()->transform().Find("Reason");
    ASSERT_NE(reason, nullptr);
    EXPECT_FALSE(reason->gameObject().ActiveInHierarchy()) << "nothing the player can do about it";
    EXPECT_EQ(Active(), static_cast<int>(game::SceneTypes::Title)) << "the title goes on under it";
    Press("NoticeCloseButton");
    EXPECT_EQ(Panel(), nullptr);
    // A few more frames, to catch a notice that comes back after it was closed.
    hw.Step(5);
    EXPECT_EQ(Panel(), nullptr) << "said once";
}

TEST_F(NoticeTest, AControlUnderTheNoticeStaysInReach) {
    Boot();
    Load(game::SceneTypes::MainMenu, 60); // a first start: the tips window is open
    ASSERT_NE(world.Find("FirstTimeTips"), nullptr);
    Notices::Post(Row::NoticeSettingsNotSaved, Row::ReasonNotWritable);
    ASSERT_TRUE(hw.StepUntil([&] { return Panel() != nullptr; }, 5));
    Press("CloseButton", 30); // the tips' close button, which the notice's panel covers
    // The press went through the panel to the button beneath, and the panel is still there, so it
    // neither swallowed the press nor took it as its own.
    EXPECT_EQ(world.Find("FirstTimeTips"), nullptr);
    EXPECT_NE(Panel(), nullptr);
}

TEST_F(NoticeTest, AFailedSaveSaysWhyInThePlayersLanguageAndGoesByItself) {
    OpenMainMenu();
    Local().Language = game::GameDefine::Languages::French;
    // Setting the language alone does not change texts already loaded; the table is read again
    // before the notices are posted.
    game::TableManager::Instance()->Reload();
    Notices::Post(Row::NoticeResultNotSaved, Row::ReasonDiscFull);
    // Posted while the first has yet to be shown, so it has to wait its turn. It has no reason,
    // unlike the first.
    Notices::Post(Row::NoticeLevelNotBuilt);
    ASSERT_TRUE(hw.StepUntil([&] { return Panel() != nullptr; }, 5));
    EXPECT_EQ(Shown("Headline"), "Ton résultat n'a pas pu être enregistré.");
    EXPECT_EQ(Shown("Reason"), "Le disque est plein.");
    // The scene changes under it: the panel stays its time, then the next notice follows.
    Load(game::SceneTypes::Title, 5);
    // The load replaces the open scene, so a panel that belonged to that scene would be gone by
    // now.
    ASSERT_NE(Panel(), nullptr);
    // The time in frames at 60 a second. Some of it has already passed, and the ten extra frames
    // below are a margin.
    const int frames = static_cast<int>(scenes::config::kNoticeSeconds * 60.0f);
    // The next notice may take over without a frame in between, so a changed headline also ends
    // the wait. The panel is tested first because Shown throws when there is no headline to read.
    ASSERT_TRUE(hw.StepUntil([&] { return Panel() == nullptr || Shown("Headline") != "Ton résultat n'a pas pu être enregistré."; },
                             frames + 10));
    hw.Step(2);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Shown("Headline"), "Ce niveau n'a pas pu être chargé.");
    EXPECT_TRUE(hw.StepUntil([&] { return Panel() == nullptr; }, frames + 10));
}

// The longest headline with the longest reason fits its panel, and the panel the screen, in every
// language from a small landscape screen to a phone held upright, at the normal and the largest text.
TEST_F(NoticeTest, TheLongestNoticeFitsInEveryLanguageAndScreen) {
    using L = game::GameDefine::Languages;
    Boot();
    auto& ui = engine::UISystem::Get(world);
    // Two sizes, three screens and five languages make 30 rounds in one booted world, so each
    // round has to clear away its own panel.
    for (const game::TextSize size : {game::TextSize::Normal, game::TextSize::Largest})
        for (const engine::Vec2 screen : {engine::Vec2(800, 480), engine::Vec2(1280, 720), engine::Vec2(480, 800)})
            for (L language : {L::Japanese, L::English, L::German, L::French, L::SimplifiedChinese}) {
                SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << " language " << static_cast<int>(language)
                                                << " text x" << (size == game::TextSize::Largest ? 1.5 : 1));
                // Text size, screen and language are all set before the notice is posted, so the
                // panel is measured under the settings of its own round.
                Local().Accessibility.textSize = size;
                game::UITextSize::ApplyToAll();
                ui.SetScreenSize(screen);
                Local().Language = language;
                game::TableManager::Instance()->Reload();
                Notices::Reset();
                Notices::Post(Row::NoticeSaveSetAside, Row::ReasonNotWritable);
                ASSERT_TRUE(hw.StepUntil([&] { return Panel() != nullptr; }, 5));
                hw.Step(1);
                // Corners are measured from the middle of the canvas, so a canvas 1280 wide
                // reaches from -640 to 640 and half its size is the limit. The 0.5 allows for
                // rounding.
                const engine::Vec2 half = world.Find("Notices")->GetComponent<engine::Canvas>()->Size() * 0.5f;
                engine::Vec2 corners[4];
                engine::RectOf(*Panel()).CanvasCorners(corners);
                for (const engine::Vec2& c : corners) {
                    EXPECT_LE(std::abs(c.x), half.x + 0.5f) << "off the screen's side";
                    EXPECT_LE(std::abs(c.y), half.y + 0.5f) << "off the screen's top or bottom";
                }
                for (const char* part : {"Headline", "Reason"}) {
                    auto& text = Get<engine::Text>(part);
                    // The box is the room the panel gives the text, the layout the room the text
                    // takes; a layout larger than its box would be cut off or run over.
                    const engine::UiRect box = engine::RectOf(text.gameObject()).Rect();
                    const auto& layout = text.Layout(1.0f);
                    EXPECT_LE(layout.height, box.height + 0.5f) << part << " is cut: " << text.text();
                    EXPECT_LE(layout.width, box.width + 0.5f) << part << " runs over: " << text.text();
                }
                // Closed and stepped once, or the next round would find this panel at once and
                // measure the old text.
                game::NoticeBoard::Instance()->Close();
                hw.Step(1);
            }
}

} // namespace
