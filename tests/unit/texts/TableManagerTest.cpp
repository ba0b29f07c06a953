// The table manager: which language's tables it loads, what Reload rebuilds, and how a missing or
// damaged table and an index beyond a table are reported.
#include "TestSupport.h"
#include "TextTestSupport.h"

#include "engine/app/Device.h"
#include "engine/resources/Resources.h"
#include "game/foundation/Errors.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/SceneFlow.h"
#include "game/persistence/GameData.h"
#include "game/persistence/GameLanguage.h"
#include "game/persistence/PathDefine.h"
#include "game/persistence/TableManager.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace game;
using L = GameDefine::Languages;
using Msg = MessageDataTable::MessageType;
using Menu = MenuTextTable::MessageType;
using engine::SystemLanguage;

namespace {

// The persistent game-data object as the boot scene builds it, started with a device language.
class TablesInWorld : public ::testing::Test {
protected:
    // Sets the override before the objects exist, so no component can see another device language
    // while starting. The step then lets them start; only after it may a test call Tables() or
    // expect loaded texts. An empty optional leaves the device language without an override.
    void StartWithDeviceLanguage(std::optional<SystemLanguage> language) {
        engine::Device::SetLanguageOverride(language);
        engine::SceneObject* data = hw.world().CreateObject("GameData");
        data->AddComponent<GameData>();
        local = &data->AddComponent<LocalData>();
        hw.Step();
    }
    // The override is static and outlives the world, so it is cleared here even after a failed
    // assertion; otherwise the next test would start in this one's language.
    void TearDown() override { engine::Device::SetLanguageOverride(std::nullopt); }
    // Dereferences the instance unchecked, so StartWithDeviceLanguage has to come first.
    TableManager& Tables() { return *TableManager::Instance(); }

    testing_support::HeadlessWorld hw;
    // Owned by the world's GameData object; null until StartWithDeviceLanguage. Tests write its
    // Language directly to stand for a player's choice.
    LocalData* local = nullptr;
};

// Follows one device language through to the stored language, a loaded message and the voice
// folder. The three Chinese values share the simplified texts, and languages without a table of
// their own, such as Korean, end in English.
TEST(LanguageChoice, DeviceLanguageChoosesTextsAndVoices) {
    struct Case {
        SystemLanguage device;
        L language;
        const char* yes;
        const char* voices;
    };
    for (const Case& c : {Case{SystemLanguage::Japanese, L::Japanese, "はい", "Sound/Voice/jp/"},
                          Case{SystemLanguage::English, L::English, "Yes", "Sound/Voice/eg/"},
                          Case{SystemLanguage::German, L::German, "Ja", "Sound/Voice/ge/"},
                          Case{SystemLanguage::French, L::French, "Oui", "Sound/Voice/fr/"},
                          Case{SystemLanguage::ChineseSimplified, L::SimplifiedChinese, "是", "Sound/Voice/cn/"},
                          Case{SystemLanguage::ChineseTraditional, L::SimplifiedChinese, "是", "Sound/Voice/cn/"},
                          Case{SystemLanguage::Chinese, L::SimplifiedChinese, "是", "Sound/Voice/cn/"},
                          Case{SystemLanguage::Korean, L::English, "Yes", "Sound/Voice/eg/"},
                          Case{SystemLanguage::Other, L::English, "Yes", "Sound/Voice/eg/"}}) {
        // A world for each case, so the table manager and the stored language of one case cannot
        // carry over into the next.
        testing_support::HeadlessWorld world;
        engine::Device::SetLanguageOverride(c.device);
        engine::SceneObject* data = world.world().CreateObject("GameData");
        data->AddComponent<GameData>();
        auto& l = data->AddComponent<LocalData>();
        world.Step();
        SCOPED_TRACE(static_cast<int>(c.device));
        EXPECT_EQ(l.Language, c.language);
        EXPECT_EQ(TableManager::Instance()->MessageTable().GetMessage(Msg::Yes), c.yes);
        EXPECT_EQ(GameLanguage::GetVoicePath(), c.voices);
        EXPECT_EQ(GameLanguage::IsJapanese(), c.language == L::Japanese);
    }
    engine::Device::SetLanguageOverride(std::nullopt);
}

TEST_F(TablesInWorld, OnlyTheMessageTableIsLoadedAtStartAndMenuTextsComeWithTheMainMenu) {
    StartWithDeviceLanguage(SystemLanguage::German);
    EXPECT_EQ(GameLanguage::GetMessageTablePath(), "Tables/Text_ge/");
    // Max is the number of message rows, so equality shows that no enum value lacks a text.
    EXPECT_EQ(Tables().MessageTable().Count(), static_cast<int>(Msg::Max));
    // A null pointer means "not loaded". The message table is returned by reference instead, and
    // is there from the start.
    EXPECT_EQ(Tables().MenuTextTable(), nullptr);
    EXPECT_EQ(Tables().TempleNameTable(), nullptr);
    EXPECT_EQ(Tables().TutorialTable(), nullptr);
    // One call fills both the menu table and the temple names; the tutorial is loaded separately.
    Tables().LoadMenuText();
    ASSERT_NE(Tables().MenuTextTable(), nullptr);
    EXPECT_EQ(Tables().MenuTextTable()->GetMessage(Menu::Config), "Einstellungen");
    EXPECT_EQ(Tables().TempleNameTable()->GetName(1), "Tempel des Anubis");
    Tables().LoadMenuText(); // entering the main menu again reloads, it does not append
    EXPECT_EQ(Tables().MenuTextTable()->Count(), static_cast<int>(Menu::Max));
    EXPECT_EQ(Tables().TempleNameTable()->Count(), 2);
}

// Three rounds with different tables loaded: messages only, then menu and temple names, then the
// tutorial after the menu was cleared. In each round the loaded tables must change language and
// the others must stay null, so Reload neither forgets a table nor creates one.
TEST_F(TablesInWorld, ReloadRebuildsOnlyWhatWasLoaded) {
    StartWithDeviceLanguage(SystemLanguage::English);
    // The new language is written first because Reload takes its folder from the stored value.
    local->Language = L::French;
    Tables().Reload();
    EXPECT_EQ(Tables().MessageTable().GetMessage(Msg::Close), "Fermer");
    EXPECT_EQ(Tables().MenuTextTable(), nullptr) << "not loaded before, not made by Reload";
    EXPECT_EQ(Tables().TempleNameTable(), nullptr);
    EXPECT_EQ(Tables().TutorialTable(), nullptr);

    Tables().LoadMenuText();
    local->Language = L::Japanese;
    Tables().Reload();
    ASSERT_NE(Tables().MenuTextTable(), nullptr);
    EXPECT_EQ(Tables().MenuTextTable()->GetMessage(Menu::Ok), "OK");
    EXPECT_EQ(Tables().MenuTextTable()->GetMessage(Menu::Config), "設定");
    EXPECT_EQ(Tables().TempleNameTable()->GetName(0), "夜明けの神殿") << "the temple names follow the menu";
    EXPECT_EQ(Tables().TutorialTable(), nullptr);

    // Swaps the loaded set around: a table that was loaded once but cleared since must not come
    // back with Reload.
    Tables().ClearMenuText();
    Tables().LoadTutorial();
    local->Language = L::SimplifiedChinese;
    Tables().Reload();
    ASSERT_NE(Tables().TutorialTable(), nullptr);
    EXPECT_EQ(Tables().TutorialTable()->GetMessage(2), "也低头看看脚下吧。");
    EXPECT_EQ(Tables().MenuTextTable(), nullptr);
    EXPECT_EQ(Tables().MessageTable().GetMessage(Msg::Yes), "是");
}

// Two kinds of empty after Clear: the message table stays as an object with no rows, so references
// to it can still be used, while the other getters return null and must be checked.
TEST_F(TablesInWorld, ClearEmptiesTheMessagesAndDropsTheRest) {
    StartWithDeviceLanguage(SystemLanguage::English);
    Tables().LoadMenuText();
    Tables().LoadTutorial();
    Tables().Clear();
    EXPECT_EQ(Tables().MessageTable().Count(), 0);
    EXPECT_EQ(Tables().MenuTextTable(), nullptr);
    EXPECT_EQ(Tables().TempleNameTable(), nullptr);
    EXPECT_EQ(Tables().TutorialTable(), nullptr);
}

// Runs the real scene path instead of calling LoadMenuText by hand: boot, main menu, language
// change, main menu again.
TEST(MainMenuTexts, EnteringTheMainMenuLoadsThemAgainEachTime) {
    testing_support::HeadlessWorld hw;
    engine::Device::SetLanguageOverride(SystemLanguage::English);
    scenes::Launch launch;
    launch.startScene = SceneTypes::MainMenu;
    scenes::RegisterScenes(hw.world(), launch);
    // Boot comes first because it builds the persistent objects that the menu and
    // TableManager::Instance() rely on.
    hw.world().LoadSceneNow(static_cast<int>(SceneTypes::Boot));
    // Bounded, so a menu that is never reached fails the next assertion instead of hanging the
    // run.
    for (int i = 0; i < 100 && !SceneFlow::IsActiveScene(SceneTypes::MainMenu); ++i) hw.Step();
    ASSERT_TRUE(SceneFlow::IsActiveScene(SceneTypes::MainMenu));
    // This reference is kept across the scene change below, but the menu and temple tables are
    // fetched anew at each use, since entering the menu loads them again.
    TableManager& tables = *TableManager::Instance();
    ASSERT_NE(tables.MenuTextTable(), nullptr);
    EXPECT_EQ(tables.MenuTextTable()->GetMessage(Menu::TimeTraial), "Time trial");
    EXPECT_EQ(tables.TempleNameTable()->GetName(0), "Temple of Dawn");

    // The language menu changes the language; the menu is entered again while it is the active scene.
    GameData::Instance()->LocalData()->Language = L::French;
    // No step follows: the new texts must be in place when the call returns, even though the
    // requested scene is already the active one.
    SceneFlow::ChangeScene(SceneTypes::MainMenu);
    EXPECT_EQ(tables.MenuTextTable()->GetMessage(Menu::TimeTraial), "Contre-la-montre");
    EXPECT_EQ(tables.TempleNameTable()->GetName(0), "Temple de l'Aube");
    // Appending on the second load would give twice Max.
    EXPECT_EQ(tables.MenuTextTable()->Count(), static_cast<int>(Menu::Max));
    engine::Device::SetLanguageOverride(std::nullopt);
}

TEST(PathDefineTest, EachLanguageHasItsFolderAndAnyOtherValueIsEnglish) {
    for (const auto& c : text_test::AllLanguages()) {
        EXPECT_EQ(PathDefine::GetMessageTablePath(c.language), c.folder);
        EXPECT_EQ(PathDefine::GetVoicePath(c.language), c.voices);
    }
    // 99 lies outside the enum, as a damaged saved value might; both paths fall back to English
    // instead of returning an empty string.
    EXPECT_EQ(PathDefine::GetMessageTablePath(static_cast<L>(99)), "Tables/Text_eg/");
    EXPECT_EQ(PathDefine::GetVoicePath(static_cast<L>(99)), "Sound/Voice/eg/");
    EXPECT_EQ(PathDefine::GetMixedMessageTablePath(), "Tables/Text/");
}

// Built directly, without a world and without Load, so it shows what the constructor alone
// provides.
TEST(TableManagerTest, StartsWithAnEmptyMessageTableAndNothingElse) {
    TableManager tables;
    EXPECT_EQ(tables.MessageTable().Count(), 0);
    EXPECT_EQ(tables.TutorialTable(), nullptr);
    EXPECT_EQ(tables.MenuTextTable(), nullptr);
    EXPECT_EQ(tables.TempleNameTable(), nullptr);
}

// Checks both ends of the range: -1 below it, and the first index past the end, such as 2 for the
// two temple names. The error has to carry the path the table was loaded from; a table that was
// never loaded has no folder, so only its bare name in quotes appears.
TEST(TextTableTest, AnIndexBeyondCountIsAnErrorNamingTheTable) {
    MessageDataTable messages;
    MenuTextTable menu;
    TempleNameTable temples;
    TutorialTable tutorial;
    messages.Load("Tables/Text_eg/");
    menu.Load("Tables/Text_eg/");
    temples.Load("Tables/Text_eg/");
    tutorial.Load("Tables/Text_eg/");
    struct Case {
        std::function<void()> read;
        const char* table;
    };
    for (const Case& c : {Case{[&] { messages.GetMessage(Msg::Max); }, "Tables/Text_eg/MessageTable"},
                          Case{[&] { messages.GetMessage(-1); }, "Tables/Text_eg/MessageTable"},
                          Case{[&] { menu.GetMessage(Menu::Max); }, "Tables/Text_eg/MainMenu"},
                          Case{[&] { temples.GetName(2); }, "Tables/Text_eg/PyramidName"},
                          Case{[&] { tutorial.GetMessage(5); }, "Tables/Text_eg/Tutorial"},
                          Case{[&] { TutorialTable().GetMessage(0); }, "'Tutorial'"}}) {
        // Caught by hand because EXPECT_THROW would not show the message. ADD_FAILURE is not
        // fatal, so the remaining cases still run, and an exception of another type escapes and
        // fails the test.
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.table;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(c.table), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(temples.GetName(1), "Temple of Anubis") << "the last row is still inside";
}

// Tables written into a folder that is searched instead of the packaged assets.
class DamagedTables : public ::testing::Test {
protected:
    // Replaces the search list instead of adding to it, so a table a test did not write is truly
    // missing. The list is static, hence the reset in TearDown.
    void SetUp() override { engine::Resources::SetSearchPaths({dir.path()}); }
    void TearDown() override { engine::Resources::ResetSearchPaths(); }
    // Takes the path as the loaders use it, without the extension. Call it before the Load that
    // should read the file.
    void Write(const std::string& resourcePath, const std::string& text) {
        const auto file = dir.path() / (resourcePath + ".csv");
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the line ends exactly as given. The stream is a temporary, closed at
        // the end of the statement, so the text is on disk when Write returns.
        std::ofstream(file, std::ios::binary) << text;
    }
    testing_support::TempDir dir;
};

// Four lines make two rows: "First,ignored" is cut at the comma, and "Second" gets index 1
// although it stands on the fourth line, because comments take no index.
TEST_F(DamagedTables, OnlyColumnZeroCountsAndCommentsAreNoRows) {
    Write("Tables/Text_eg/PyramidName", "// names\nFirst,ignored\n// between\nSecond\n");
    TempleNameTable temples;
    temples.Load("Tables/Text_eg/");
    ASSERT_EQ(temples.Count(), 2);
    EXPECT_EQ(temples.GetName(0), "First");
    EXPECT_EQ(temples.GetName(1), "Second");
}

TEST_F(DamagedTables, AMissingTableIsAnErrorNamingItAndTheLoadedRowsStay) {
    // A good load first, so there are rows that the failing one could destroy.
    Write("Tables/Text_eg/Tutorial", "One\nTwo\n");
    TutorialTable tutorial;
    tutorial.Load("Tables/Text_eg/");
    try {
        tutorial.Load("Tables/Text_xx/");
        ADD_FAILURE() << "no error";
    } catch (const MissingResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Tables/Text_xx/Tutorial"), std::string::npos) << e.what();
    }
    // The failed load must leave the table as it was, neither emptied nor half filled; a caller
    // that catches the error can go on with the old texts.
    EXPECT_EQ(tutorial.Count(), 2);
    EXPECT_EQ(tutorial.GetMessage(1), "Two");

    TableManager tables; // English folder, which holds no message table here
    EXPECT_THROW(tables.Load(), MissingResourceError);
}

// The row in the message counts from 0: in "Hello", "", "World" the empty line is row 1.
TEST_F(DamagedTables, AnEmptyLineFailsTheLoadNamingTheRowAndKeepsTheOldRows) {
    Write("Tables/Text_eg/MessageTable", "Hello\nWorld\n");
    MessageDataTable messages;
    messages.Load("Tables/Text_eg/");
    Write("Tables/Text_eg/MessageTable", "Hello\n\nWorld\n");
    // Drops the copy kept from the first load; without this the second Load could be given the
    // old, intact text and no error would come.
    engine::Resources::Release("Tables/Text_eg/MessageTable");
    try {
        messages.Load("Tables/Text_eg/");
        ADD_FAILURE() << "no error";
    } catch (const FormatError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Tables/Text_eg/MessageTable"), std::string::npos) << what;
        EXPECT_NE(what.find("row 1"), std::string::npos) << what;
    }
    // Two rows rule out a partial load: keeping what was read before the empty line would leave
    // one row, and taking all the lines would give three.
    ASSERT_EQ(messages.Count(), 2);
    EXPECT_EQ(messages.GetMessage(1), "World");
}

// The command line's --lang reaches the tables.
TEST(CommandLineLanguage, PicksTheTextFolder) {
    // A data folder of its own keeps saved settings from earlier runs, which could hold another
    // language, out of the result.
    testing_support::TempDir data;
    // The option takes codes that differ from the folder names, such as "de" for Text_ge and "zh"
    // for Text_cn, so the mapping itself is tested.
    for (auto [lang, folder] : {std::pair{"de", "Tables/Text_ge/"}, std::pair{"zh", "Tables/Text_cn/"},
                                std::pair{"ja", "Tables/Text_jp/"}}) {
        // The string goes through a shell: the quotes keep paths with spaces whole, and 2>&1 joins
        // the error stream to the output, so a failure shows the program's own messages. Three
        // frames without a window are enough for the tables to load.
        const std::string cmd = std::string(WAYMARK_RUN_PREFIX) + "\"" + WAYMARK_BINARY_DIR + "/waymark\" --headless --frames 3 --data-dir \"" +
                                data.path().string() + "\" --lang " + lang + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        ASSERT_NE(p, nullptr);
        std::string out;
        // The buffer is not null-terminated, so exactly n bytes are appended for each read.
        // Reading goes on to the end before pclose, so the program cannot block on a full pipe or
        // lose its reader while writing.
        char buf[512];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        // pclose waits for the program and returns its status; 0 means that it ended normally, not
        // just that it printed the expected line.
        EXPECT_EQ(pclose(p), 0) << out;
        EXPECT_NE(out.find(std::string("Text tables of ") + folder), std::string::npos) << lang << "\n" << out;
    }
}

} // namespace
