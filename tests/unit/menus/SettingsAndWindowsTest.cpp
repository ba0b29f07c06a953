// The settings (viewing time, language, volumes, kept in Settings.csv), the tips window of the first
// start and the mode descriptions.
#include "MenuFixture.h"

#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/Errors.h"
#include "game/menus/LanguageMenu.h"
#include "game/menus/MenuTimeSetting.h"
#include "game/menus/TimeSettingButton.h"
#include "game/persistence/PlayerSettings.h"
#include "game/persistence/SoundManager.h"
#include "game/persistence/TableManager.h"

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using game::GameDefine;
using game::PlayerSettings;
using game::SceneTypes;
using menus_test::MenuTest;

namespace {

// Gives the whole file as one string. A file that cannot be opened gives an empty string instead
// of an exception, so a missing file shows up as a failed find() or comparison in the test.
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Drives a MenuTimeSetting on its own, without the settings window. Four choices on a bar 300 wide
// stand 300 / 3 = 100 apart, centred on the bar's middle, which gives the points -150, -50, 50 and
// 150.
TEST_F(MenuTest, TheTimeBarStepsAndStoresOnOkOnly) {
    Boot();
    auto* bar = world.CreateObject("Bar");
    engine::RectOf(*bar).SetSizeDelta({300, 10});
    auto* arrow = world.CreateObject("Arrow");
    auto* text = world.CreateObject("Time");
    auto& t = text->AddComponent<engine::Text>();
    auto& setting = world.CreateObject("TimeSetting")->AddComponent<game::MenuTimeSetting>();
    setting.m_durationList = {10, 30, 60, -1};
    setting.m_bar = &engine::RectOf(*bar);
    setting.m_arrow = &engine::RectOf(*arrow);
    setting.m_timeText = &t;
    setting.m_noLimitText = "no limit";
    // Must be set before the step below, in which the component looks up its starting choice: 60
    // is the third entry of the list, so the index is 2 and the arrow stands at the third point,
    // 50.
    Local().ConfigViewDuration = 60;
    hw.Step();
    EXPECT_EQ(setting.Index(), 2);
    EXPECT_EQ(setting.Points(), (std::vector<float>{-150, -50, 50, 150}));
    EXPECT_FLOAT_EQ(arrow->transform().LocalPosition().x, 50);
    EXPECT_EQ(t.text(), "60");
    // The entry -1 has no number to show, so the text comes from m_noLimitText. The next OnNext
    // finds no further entry and leaves the index at 3.
    setting.OnNext();
    EXPECT_EQ(t.text(), "no limit");
    setting.OnNext();
    EXPECT_EQ(setting.Index(), 3) << "no wrap-around";
    EXPECT_FLOAT_EQ(Local().ConfigViewDuration, 60) << "nothing stored before OK";
    setting.OnSelectOk();
    EXPECT_FLOAT_EQ(Local().ConfigViewDuration, -1);

    Local().ConfigViewDuration = 45; // not a choice: the first is selected
    // A new component is needed because the starting choice is looked up as it starts. 45 lies
    // between 30 and 60 but is not rounded to either. No bar, arrow or text is set here, so the
    // choice has to work without them.
    auto& other = world.CreateObject("Other")->AddComponent<game::MenuTimeSetting>();
    other.m_durationList = {10, 30, 60, -1};
    hw.Step();
    EXPECT_EQ(other.Index(), 0);
}

// Walks one settings window through all its controls and reads the file only at the end. The order
// matters: each choice builds on the one before, and closing the window comes last because that is
// what writes the file.
TEST_F(MenuTest, SettingsWindowTimeButtonsLanguageAndVolumes) {
    OpenMainMenu();
    PressAndWaitForWindow("SettingsButton");
    ASSERT_NE(world.Find("SettingsWindow"), nullptr);
    EXPECT_FALSE(Get<engine::Button>("ViewTime60").Interactable()) << "the current choice";
    Press("ViewTime30");
    EXPECT_FLOAT_EQ(Local().ConfigViewDuration, 30);
    EXPECT_FALSE(Get<engine::Button>("ViewTime30").Interactable());
    EXPECT_TRUE(Get<engine::Button>("ViewTime60").Interactable());
    Press("ViewTimeNoLimit");
    EXPECT_FLOAT_EQ(Local().ConfigViewDuration, -1);

    // Another language: the tables and every tagged text on screen follow.
    auto* tables = game::TableManager::Instance();
    // Kept to tell whether the tables were loaded again: pressing the current language has to
    // leave this same table object in place.
    const auto* menuTable = tables->MenuTextTable();
    Press("LanguageEn"); // the current one: nothing happens
    EXPECT_EQ(tables->MenuTextTable(), menuTable);
    Press("LanguageFr", 5);
    EXPECT_EQ(Local().Language, GameDefine::Languages::French);
    EXPECT_EQ(Get<engine::Text>("Title").text(), "Réglages");
    // Level3 belongs to the menu under the settings window, so this shows that the change of
    // language reaches texts outside the window as well.
    EXPECT_EQ(Object("Level3").transform().GetChild(3)->gameObject().GetComponent<engine::Text>()->text(),
              "Niveau 3 ");
    Press("LanguageZh", 5);
    EXPECT_EQ(Get<engine::Text>("TempleName").text(),
              game::TableManager::Instance()->TempleNameTable()->GetName(0));

    // A volume slider moved by the keyboard is heard at once; the file is written when the window goes.
    Get<engine::Slider>("MusicVolume").SetValue(0.25f);
    EXPECT_FLOAT_EQ(game::SoundManager::Instance()->MusicScale(), 0.25f);
    Press("CloseButton", 5);
    EXPECT_EQ(world.Find("SettingsWindow"), nullptr);
    const std::string file = Read(engine::Device::PersistentDataPath() / PlayerSettings::FILE_NAME);
    // The file holds the last of each choice: zh was picked after French, and -1 after 30.
    EXPECT_NE(file.find("Language,zh"), std::string::npos) << file;
    EXPECT_NE(file.find("ViewDuration,-1"), std::string::npos) << file;
    EXPECT_NE(file.find("MusicVolume,0.25"), std::string::npos) << file;
}

// Needs only the two data components and the language menu, so it builds them in a bare world
// instead of booting the game.
TEST(LanguageButtons, TheCurrentLanguageIsDrawnAsCurrent) {
    testing_support::HeadlessWorld hw;
    auto* data = hw.world().CreateObject("GameData");
    data->AddComponent<game::GameData>();
    auto& local = data->AddComponent<game::LocalData>();
    // The data components take their first step before the language is set, so nothing they do on
    // starting can replace German.
    hw.Step();
    local.Language = GameDefine::Languages::German;
    auto& menu = hw.world().CreateObject("Languages")->AddComponent<game::LanguageMenu>();
    // Builds a button with an Image on the same object, since the test reads the drawn state from
    // the Image's colour. The world owns the object; the menu only gets a pointer to its Button.
    auto button = [&](const char* name) {
        auto* o = hw.world().CreateObject(name);
        o->AddComponent<engine::Image>();
        return &o->AddComponent<engine::Button>();
    };
    menu.m_buttonJp = button("Ja");
    menu.m_buttonEg = button("En"); // no German button here: English stands for it
    hw.Step();
    // Neither button is given colours of its own, so one set serves as the measure for both: the
    // current language has the disabled colour, the other the normal one.
    const auto& colours = menu.m_buttonEg->colors;
    EXPECT_EQ(hw.world().Find("En")->GetComponent<engine::Image>()->color, colours.disabledColor);
    EXPECT_EQ(hw.world().Find("Ja")->GetComponent<engine::Image>()->color, colours.normalColor);
}

// Tests that start from a Settings.csv of their own. Write has to come before Boot, because the
// settings are read while the game boots.
class SettingsFile : public MenuTest {
protected:
    std::filesystem::path File() { return hw.dataDir() / PlayerSettings::FILE_NAME; }
    // Replaces the whole file. The folder is created first because before Boot it may not exist
    // yet, and the unnamed stream is closed at the end of its statement, so the text is on disk
    // when Write returns.
    void Write(const std::string& text) {
        std::filesystem::create_directories(hw.dataDir());
        std::ofstream(File()) << text;
    }
};

TEST_F(SettingsFile, KeptAcrossRuns) {
    // The first line is a comment, which the reader skips. The effects volume of 0 is a real
    // setting and must not be taken for a missing one; it is checked again after the save.
    Write("// kept\nLanguage,ja\nViewDuration,90\nMusicVolume,0.5\nEffectsVolume,0\nVoiceVolume,1\n");
    Boot();
    EXPECT_EQ(Local().Language, GameDefine::Languages::Japanese);
    EXPECT_FLOAT_EQ(Local().ConfigViewDuration, 90);
    EXPECT_FLOAT_EQ(game::SoundManager::Instance()->MusicScale(), 0.5f);
    // A Japanese message shows that the tables were loaded in the file's language, not just that
    // the language field was set.
    EXPECT_EQ(
        game::TableManager::Instance()->MessageTable().GetMessage(game::MessageDataTable::MessageType::Yes),
        "はい");
    Local().ConfigViewDuration = 15;
    ASSERT_TRUE(PlayerSettings::Instance()->Save());
    // Parsed from the disk, not taken from the running game, so this is what the next start would
    // find. Only the viewing time was changed; the rest has to come through Save as it was.
    const auto again = PlayerSettings::Parse(Read(File()));
    EXPECT_EQ(again.language, GameDefine::Languages::Japanese);
    EXPECT_FLOAT_EQ(again.viewDuration, 15);
    EXPECT_FLOAT_EQ(again.effectsVolume, 0);
}

// Every value away from its default, so a setting that is read but not kept shows.
TEST(SettingsValues, EveryKeyIsReadIntoItsOwnField) {
    const auto v = PlayerSettings::Parse("Language,de\nViewDuration,15\nMusicVolume,0.25\nEffectsVolume,0.5\nVoiceVolume,0.75\n"
                                         "WindowX,-20\nWindowY,40\nWindowWidth,900\nWindowHeight,1200\n");
    // A place may be negative, as when a window hangs over the left edge of the screen, while the
    // sides have to lie within 200 to 8192.
    EXPECT_EQ(v.window, (engine::Device::WindowPlacement{-20, 40, 900, 1200}));
    EXPECT_EQ(v.language, GameDefine::Languages::German);
    EXPECT_FLOAT_EQ(v.viewDuration, 15);
    EXPECT_FLOAT_EQ(v.musicVolume, 0.25f);
    EXPECT_FLOAT_EQ(v.effectsVolume, 0.5f);
    EXPECT_FLOAT_EQ(v.voiceVolume, 0.75f);
    // The first half shows that each key is read; this round trip shows that each is written. A
    // key missing from Format would come back as its default and differ here.
    const auto again = PlayerSettings::Parse(PlayerSettings::Format(v));
    EXPECT_EQ(again.language, v.language);
    EXPECT_FLOAT_EQ(again.viewDuration, v.viewDuration);
    EXPECT_FLOAT_EQ(again.musicVolume, v.musicVolume);
    EXPECT_FLOAT_EQ(again.effectsVolume, v.effectsVolume);
    EXPECT_FLOAT_EQ(again.voiceVolume, v.voiceVolume);
    EXPECT_EQ(again.window, v.window);
    // Without the window's keys, or with only some of them, the default window, centred.
    EXPECT_EQ(PlayerSettings::Parse("Language,de\n").window, std::nullopt);
    EXPECT_EQ(PlayerSettings::Parse("WindowWidth,900\nWindowHeight,600\n").window, std::nullopt);
}

TEST_F(SettingsFile, TheCommandLineLanguageWinsForOneRun) {
    Write("Language,ja\n");
    // Set before Boot, since the starting language is chosen there: the override beats the file's
    // Japanese.
    engine::Device::SetLanguageOverride(engine::SystemLanguage::French);
    Boot();
    EXPECT_EQ(Local().Language, GameDefine::Languages::French);
    Local().ConfigViewDuration = 30;
    // Without an argument, Save writes the current viewing time but leaves the file's language at
    // ja, although the game is running in French. Save(true) below writes the running language
    // too.
    PlayerSettings::Instance()->Save();
    EXPECT_NE(Read(File()).find("Language,ja"), std::string::npos)
        << "the stored language stays for the next run";
    EXPECT_NE(Read(File()).find("ViewDuration,30"), std::string::npos);
    PlayerSettings::Instance()->Save(true); // the player chose the language in the menu
    // The override is static and outlives this test, so it is cleared here. An ASSERT above this
    // line could return early and leave the following tests in French.
    engine::Device::SetLanguageOverride(std::nullopt);
    EXPECT_NE(Read(File()).find("Language,fr"), std::string::npos) << "what the player chooses is kept";
}

// First Parse alone, which throws a FormatError naming the row, then a whole start on a damaged
// file, which must carry on with the defaults.
TEST_F(SettingsFile, ADamagedFileGivesTheDefaultsAndIsKeptAside) {
    // Comment lines are not counted as rows: in the case with a note, the bad value stands on the
    // third line but is reported as row 2. 0.5 and 1e-40 are both numbers, so they are refused for
    // their range and not as unreadable; -1 is the one value below 1 that passes.
    const struct {
        const char* text;
        const char* message;
    } damaged[] = {
        {"Language,xx\n", "row 1: unknown language xx"},
        {"ViewDuration,soon\n", "row 1: 'soon' is not a number"},
        {"ViewDuration,0.5\n", "row 1: a viewing time is -1 or 1..3600 seconds"},
        {"ViewDuration,1e-40\n", "row 1: a viewing time is -1 or 1..3600 seconds"},
        {"MusicVolume,2\n", "row 1: a volume runs from 0 to 1"},
        {"// note\nMusicVolume,1\nVoiceVolume,nan\n", "row 2: 'nan' is not a number"},
        {"Language\n", "row 1: expected key,value"},
        {"WindowWidth,100\n", "row 1: '100' is not a window side in pixels (200 to 8192)"},
        {"WindowHeight,720.5\n", "row 1: '720.5' is not a window side in pixels (200 to 8192)"},
        {"WindowX,left\n", "row 1: 'left' is not a place on the screen (-32768 to 32768)"},
    };
    for (const auto& c : damaged) {
        // Only FormatError is caught. An exception of another type leaves the test body and fails
        // the test, so the type is checked along with the text.
        try {
            PlayerSettings::Parse(c.text);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const game::FormatError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
    // One bad row is enough to set the whole file aside, even though the row before it is good.
    Write("Language,ja\nMusicVolume,loud\n");
    Boot();
    EXPECT_EQ(Local().ConfigViewDuration, GameDefine::VIEW_DURATION);
    EXPECT_FLOAT_EQ(game::SoundManager::Instance()->MusicScale(), 1);
    EXPECT_FALSE(std::filesystem::exists(File()));
    // The set-aside copy keeps the text exactly, good row included, so nothing the player had
    // stored is lost.
    EXPECT_EQ(Read(File().string() + ".damaged"), "Language,ja\nMusicVolume,loud\n");
    bool warned = false;
    for (const auto& l : engine::Log::Captured())
        warned |= l.level == engine::LogLevel::Warning && l.text.find("Settings file") != std::string::npos;
    EXPECT_TRUE(warned);
}

// The window opens next time as it was left; the file's other settings stay as they are.
TEST_F(SettingsFile, TheWindowsLastSizeAndPlaceAreKeptForTheNextStart) {
    Write("Language,ja\nViewDuration,90\n");
    Boot();
    EXPECT_EQ(PlayerSettings::RememberedWindow(), std::nullopt) << "a file without them: the default window";
    engine::Device::Backend device;
    device.windowPlacement = [] { return std::optional(engine::Device::WindowPlacement{40, 60, 900, 600}); };
    engine::Device::SetBackend(device);
    world.Shutdown(); // the game ends
    // Puts an empty backend back before the checks, so the placement found below can only come
    // from what was stored, and later tests do not inherit this device.
    engine::Device::SetBackend({});
    EXPECT_EQ(PlayerSettings::RememberedWindow(), (engine::Device::WindowPlacement{40, 60, 900, 600}));
    const std::string file = Read(File());
    EXPECT_NE(file.find("Language,ja"), std::string::npos) << file;
    EXPECT_NE(file.find("ViewDuration,90"), std::string::npos) << file;
}

TEST_F(SettingsFile, WhatAKilledWriteLeftIsRemovedAtStart) {
    const pid_t gone = ::fork(); // a process number that no longer runs
    // _exit ends the child without running exit handlers or flushing output buffers copied from
    // the parent, which would print the test's output twice. The wait below then clears the child
    // away, so its number no longer belongs to a process.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    Write("Language,ja\n");
    // The name carries the writer's process number: for process 4321 it is
    // Settings.csv.tmp-4321-7. The number of a finished process marks the file as abandoned.
    const std::string leftover = File().string() + ".tmp-" + std::to_string(gone) + "-7";
    // Half a word, as a write cut short would leave it. The complete file beside it is the one
    // that must be read.
    std::ofstream(leftover) << "Lang";
    Boot();
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_EQ(Local().Language, GameDefine::Languages::Japanese);
}

TEST_F(SettingsFile, AnUnknownKeyIsIgnoredWithAWarningAndTheOthersAreKept) {
    // The unknown key stands between two good rows, so the test sees that reading goes on after
    // it. Unlike a bad value for a known key, it does not count as damage.
    Write("Language,de\nColour,blue\nViewDuration,1\n");
    Boot();
    EXPECT_EQ(Local().Language, GameDefine::Languages::German);
    EXPECT_FLOAT_EQ(Local().ConfigViewDuration, 1) << "one second is the shortest viewing time";
    EXPECT_TRUE(std::filesystem::exists(File())) << "not set aside as damaged";
    bool warned = false;
    for (const auto& l : engine::Log::Captured())
        warned |= l.level == engine::LogLevel::Warning && l.text == "Settings row 2: unknown setting Colour is ignored";
    EXPECT_TRUE(warned);
}

// Follows the one TutorialButton object as it moves from the button bar into the tips window and
// back, and the first-start flag as it is cleared and stored.
TEST_F(MenuTest, TipsWindowOnlyOnTheFirstStartWithTheTutorialButtonInside) {
    Boot();
    ASSERT_TRUE(Data().SystemData()->IsFirstTime());
    Load(SceneTypes::MainMenu, 2);
    EXPECT_EQ(world.Find("FirstTimeTips"), nullptr) << "not before the opening fade is over";
    hw.Step(60);
    engine::SceneObject& tips = Object("FirstTimeTips");
    EXPECT_EQ(Object("TutorialButton").Parent(), &tips);
    // The place among the window's children is fixed too: the button comes second.
    EXPECT_EQ(tips.transform().GetChild(1), &Object("TutorialButton").transform());
    Press("CloseButton", 30);
    EXPECT_EQ(world.Find("FirstTimeTips"), nullptr);
    // The window is gone but the button lives on, so closing has to hand it back to the bar.
    EXPECT_EQ(Object("TutorialButton").Parent(), &Object("ButtonBar"));
    EXPECT_FALSE(Data().SystemData()->IsFirstTime());
    // The flag in memory is already false, so the data is loaded again: only a stored flag can
    // still be false after this.
    Data().LoadSystemData();
    EXPECT_FALSE(Data().SystemData()->IsFirstTime()) << "saved";

    // 60 frames are about as long as the tips needed to appear the first time, so their absence
    // here is not just a matter of checking too early.
    Load(SceneTypes::MainMenu, 60);
    EXPECT_EQ(world.Find("FirstTimeTips"), nullptr);
}

// Escape in the main menu asks before the game ends: No (and Escape again) goes back to the menu,
// Yes fades the screen out and then ends the game.
TEST_F(MenuTest, EscapeInTheMainMenuAsksWhetherToQuit) {
    OpenMainMenu();
    // The question counts as open only once OpeningShield is gone too, so that the next key falls
    // on a window that has finished opening.
    auto windowThere = [&] { return world.Find("QuitWindow") && !world.Find("OpeningShield"); };
    hw.script().KeyPress(Frame() + 1, engine::Key::Escape);
    ASSERT_TRUE(hw.StepUntil(windowThere, 60)) << "Escape opens the question";
    hw.script().KeyPress(Frame() + 1, engine::Key::Escape);
    ASSERT_TRUE(hw.StepUntil([&] { return !world.Find("QuitWindow"); }, 60)) << "Escape answers No";
    PressAndWaitForWindow("QuitButton");
    Press("QuitNoButton");
    ASSERT_TRUE(hw.StepUntil([&] { return !world.Find("QuitWindow"); }, 60));
    EXPECT_FALSE(world.QuitRequested());
    PressAndWaitForWindow("QuitButton");
    // One frame only, so that the check below falls within the fade; the quit request may then
    // take up to 90 frames.
    Press("QuitYesButton", 1);
    EXPECT_FALSE(world.QuitRequested()) << "the screen fades out first";
    EXPECT_TRUE(hw.StepUntil([&] { return world.QuitRequested(); }, 90));
}

TEST_F(MenuTest, TheTutorialButtonFromTheTipsStartsTheTutorial) {
    Boot();
    Load(SceneTypes::MainMenu, 60);
    Press("TutorialButton", 60);
    EXPECT_EQ(Active(), static_cast<int>(SceneTypes::Game));
    EXPECT_EQ(Local().GameMode, GameDefine::GameMode::Tutorial);
    EXPECT_TRUE(Local().IsTutorial());
    // Starting the tutorial from the tips also ends the first start, although the window's own
    // close button was never pressed.
    EXPECT_FALSE(Data().SystemData()->IsFirstTime());
}

// A second "?" (the same mode's or another's) replaces the description shown, without an error.
TEST_F(MenuTest, OneDescriptionPanelAtATime) {
    OpenMainMenu();
    PressAndWaitForWindow("Level1");
    Press("NormalHelp");
    // Looks the panel up by name on each call, because a second "?" replaces it and a kept pointer
    // would refer to the old one.
    auto shown = [&] { return Object("ModeDescription").GetComponentInChildren<engine::Text>()->text(); };
    const std::string normalText = shown();
    Press("TimeHelp");
    EXPECT_EQ(Object("DescriptionHolder").transform().ChildCount(), 2) << "its anchor and one panel";
    EXPECT_NE(shown(), normalText) << "the time trial's description took the place of the first";
    // The same "?" again must not work as a switch: the count stays at 2, and only a tap on the
    // panel itself brings it down to 1.
    Press("TimeHelp");
    EXPECT_EQ(Object("DescriptionHolder").transform().ChildCount(), 2);
    for (const auto& l : engine::Log::Captured())
        EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
    Press("ModeDescription");
    EXPECT_EQ(Object("DescriptionHolder").transform().ChildCount(), 1) << "a tap puts it away";
}

} // namespace
