// The save records, the game-data hub with its files, level settings and scoring.
#include "TestSupport.h"

#include "engine/app/Device.h"
#include "engine/resources/Resources.h"
#include "game/foundation/Errors.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/AtomicFile.h"
#include "game/persistence/FileIOManager.h"
#include "game/persistence/GameData.h"
#include "game/persistence/LevelData.h"
#include "game/persistence/Notices.h"
#include "game/persistence/SaveDataInitializer.h"
#include "game/persistence/ScoreCalculator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace game;
using Bytes = std::vector<uint8_t>;
using Mode = GameDefine::GameMode;

namespace {

// Checks the save records byte by byte, then the game-data object that loads and saves them, and
// at the end the scoring and the level table. Record turns a record into bytes through its own
// Save. The fixture keeps one temporary folder for a test, and its Start ends the running game and
// begins another over the same folder. So a test can save, change or damage files, start again and
// look at what was read back.
Bytes Record(const ScoreData& s) {
    BinaryWriter w;
    s.Save(w);
    return w.Bytes();
}

Bytes Record(const SystemData& s) {
    BinaryWriter w;
    s.Save(w);
    return w.Bytes();
}

} // namespace

TEST(SaveRecordTest, RecordsHaveTheirExactByteLayout) {
    SystemData system("x");
    // Thirteen bytes: the four letters, the version as an int32, one byte that is 1 while the game
    // counts as started for the first time, and the game version as an int32.
    EXPECT_EQ(Record(system), (Bytes{0x53, 0x61, 0x76, 0x65, 1, 0, 0, 0, 1, 0, 0, 0, 0}));

    ScoreData score(ScoreData::Types::Normal, "y");
    score.UpdateScore(0, 0x01020304);
    score.SetComplete(Mode::Normal, 0, true);
    score.SetComplete(Mode::Reverse, 7, true);
    Bytes bytes = Record(score);
    // An 8-byte header and eight slots of 6 bytes, each an int32 score, the Normal flag and the
    // Reverse flag: 8 + 8 × 6 = 56.
    ASSERT_EQ(bytes.size(), 56u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 14), (Bytes{0x53, 0x61, 0x76, 0x65, 1, 0, 0, 0, 4, 3, 2, 1, 1, 0}));
    // Slot 7 starts at 8 + 6 × 7 = 50, so its Normal flag is byte 54 and its Reverse flag byte 55,
    // the last of the record.
    EXPECT_EQ(bytes[12 + 6 * 7], 0);
    EXPECT_EQ(bytes[13 + 6 * 7], 1);
}

TEST(SaveRecordTest, RecordsLoadWhatTheySaveAndRejectBadHeaders) {
    ScoreData a(ScoreData::Types::Normal, "a");
    a.UpdateScore(3, 4321);
    a.SetComplete(Mode::Reverse, 5, true);
    Bytes bytes = Record(a);
    ScoreData b(ScoreData::Types::Normal, "b");
    BinaryReader r(bytes);
    b.Load(r);
    EXPECT_EQ(Record(b), bytes);

    struct Case {
        Bytes header;
        const char* message;
    };
    // Versions below 1 are refused: 0, and 0xFFFFFFFF, which reads as -1.
    const std::vector<Case> cases = {
        {{'S', 'a', 'v', 'x', 1, 0, 0, 0}, "Read File Id Error"},
        {{'S', 'a', 'v', 'e', 0, 0, 0, 0}, "Read File Version Error"},
        {{'S', 'a', 'v', 'e', 0xFF, 0xFF, 0xFF, 0xFF}, "Read File Version Error"},
    };
    for (const auto& c : cases) {
        SystemData s("s");
        // Makes IsFirstTime() false, so that the check after the failed load can tell a reset
        // record from an untouched one.
        s.EnableFirstTimeFlag();
        BinaryReader sr(c.header);
        try {
            s.Load(sr);
            ADD_FAILURE() << c.message;
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_TRUE(s.IsFirstTime()) << "defaults are set before reading";
    }

    // A later version is read with the same layout.
    Bytes v2 = {'S', 'a', 'v', 'e', 2, 0, 0, 0, 0, 9, 0, 0, 0};
    SystemData s("s");
    BinaryReader r2(v2);
    s.Load(r2);
    EXPECT_FALSE(s.IsFirstTime());
    EXPECT_EQ(s.GameVersion(), 9);
    EXPECT_EQ(s.FileVersion(), 2);
}

TEST(SaveRecordTest, LevelsMapToFilesAndSlots) {
    struct Case {
        int level, pages, file;
    };
    // A page holds eight levels, so level 9 belongs to file (9 - 1) / 8 = 1. The result is held
    // within the pages there are: level 9 with one page gives 0, and level 17 with two gives 1.
    // Level 0 also lands in file 0, but its slot is -1.
    for (const Case& c : std::vector<Case>{{1, 2, 0}, {8, 2, 0}, {0, 2, 0}, {9, 2, 1}, {9, 1, 0}, {16, 2, 1}, {17, 2, 1}})
        EXPECT_EQ(ScoreData::GetFileIndexFromLevel(c.level, c.pages), c.file) << "level " << c.level;
    EXPECT_EQ(ScoreData::GetScoreIndex(9, 1), 0);
    EXPECT_EQ(ScoreData::GetScoreIndex(16, 1), 7);
    EXPECT_EQ(ScoreData::GetScoreIndex(0, 0), -1);
}

// Normal and Reverse each have a flag of their own. Time has none: SetComplete changes nothing for
// it, and it counts as completed once the slot has a score, where a cleared slot's 0 is not
// enough. Tutorial stays uncompleted even after SetComplete.
TEST(SaveRecordTest, CompletionFollowsTheMode) {
    ScoreData s(ScoreData::Types::Normal, "p");
    s.SetComplete(Mode::Time, 3, true);
    s.SetComplete(Mode::Tutorial, 3, true);
    for (Mode m : {Mode::Normal, Mode::Time, Mode::Reverse, Mode::Tutorial, Mode::Automatic})
        EXPECT_FALSE(s.IsCompleted(m, 3));
    s.UpdateScore(3, 1);
    EXPECT_TRUE(s.IsCompleted(Mode::Time, 3));
    s.SetComplete(Mode::Normal, 3, true);
    EXPECT_TRUE(s.IsCompleted(Mode::Normal, 3));
    EXPECT_FALSE(s.IsCompleted(Mode::Reverse, 3));
    s.SetComplete(Mode::Tutorial, 3, true);
    EXPECT_FALSE(s.IsCompleted(Mode::Tutorial, 3));
    EXPECT_FALSE(s.IsCompleted(Mode::Normal, -1));
    EXPECT_FALSE(s.IsCompleted(Mode::Normal, 8));

    s.UpdateScore(2, 150);
    s.UpdateScore(2, 90);
    EXPECT_EQ(s.GetScore(2), 90) << "no comparison with the old score";
    // Slots run from 0 to 7. Outside them an update is dropped and a read gives -1.
    s.UpdateScore(8, 5);
    EXPECT_EQ(s.GetScore(8), -1);
    EXPECT_EQ(s.GetScore(-1), -1);
}

// The persistent game-data object as the boot scene builds it, in a data folder of its own.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetPersistentDataPath(dir.path());
        // Notices outlive a single world, so one left by an earlier test would otherwise be taken
        // for this test's.
        Notices::Reset();
        Start();
    }
    void TearDown() override {
        // The world ends while the data path still points to this test's folder; only then is the
        // path, which the whole process shares, cleared.
        world.reset();
        engine::Device::SetPersistentDataPath(std::nullopt);
    }
    // A fresh run of the game (the previous one ends first).
    void Start() {
        // Needed before the next line: make_unique builds the new world first, and the assignment
        // would end the old one only afterwards, leaving two alive at once.
        world.reset();
        world = std::make_unique<testing_support::HeadlessWorld>();
        // Has to follow the new world, which brings a data folder of its own; otherwise a restart
        // would not see the files of the run before.
        engine::Device::SetPersistentDataPath(dir.path()); // the same folder across runs
        SceneObject* o = world->world().CreateObject("GameData");
        gd = &o->AddComponent<GameData>();
        gd->m_levelPageCount = 2;
        auto& level = o->AddComponent<LevelData>();
        level.MapSizes = {{4, 4}, {5, 5}};
        level.ItemSpawnRate = {10, 20};
        level.LocatorRemoveRate = {0, 30};
        o->AddComponent<LocalData>();
        o->AddComponent<FileIOManager>();
        // The step comes after the components are attached and filled in. The tests count on the
        // save folder being there and the files being read when Start returns.
        world->Step(1);
    }
    std::filesystem::path SaveDir() const { return dir.path() / "GameFile" / "Save"; }
    static bool Logged(const std::string& text) { return engine::Log::Contains(text); }

    testing_support::TempDir dir;
    std::unique_ptr<testing_support::HeadlessWorld> world;
    // Belongs to the current world and is replaced by Start, so nothing reached through it may be
    // kept across a restart.
    GameData* gd = nullptr;
};

TEST_F(GameDataTest, FirstStartCreatesTheFolderAndStartsFresh) {
    EXPECT_EQ(GameData::Instance(), gd);
    EXPECT_TRUE(std::filesystem::is_directory(SaveDir()));
    EXPECT_EQ(gd->ToFilePath("system"), (SaveDir() / "system").string());
    EXPECT_TRUE(gd->SystemData()->IsFirstTime());
    for (int page = 0; page < 2; ++page)
        for (int slot = 0; slot < 8; ++slot)
            for (Mode m : {Mode::Normal, Mode::Time, Mode::Reverse})
                EXPECT_FALSE(gd->GetScoreData(page)->IsCompleted(m, slot));
    // Two pages have the indexes 0 and 1; any other gives null instead of throwing.
    EXPECT_EQ(gd->GetScoreData(2), nullptr);
    EXPECT_EQ(gd->GetScoreData(-1), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(SaveDir())) << "nothing is written before a save";
}

TEST_F(GameDataTest, ProgressSurvivesARestart) {
    gd->SystemData()->EnableFirstTimeFlag();
    ASSERT_TRUE(gd->SaveSystemData());
    // Level 12 is slot 12 - 1 - 8 = 3 of page 1, the same slot the next line marks as completed.
    // Saving by level finds page 1 from the 12 again.
    gd->GetScoreData(1)->UpdateScore(ScoreData::GetScoreIndex(12, 1), 5000);
    gd->GetScoreData(1)->SetComplete(Mode::Normal, 3, true);
    ASSERT_TRUE(gd->SaveScoreDataByLevel(12));
    EXPECT_FALSE(std::filesystem::exists(SaveDir() / "score0")) << "only the page asked for";

    Start();
    EXPECT_FALSE(gd->SystemData()->IsFirstTime());
    EXPECT_EQ(ScoreCalculator::GetScore(12), 5000);
    EXPECT_TRUE(gd->GetScoreData(1)->IsCompleted(Mode::Normal, 3));
}

TEST_F(GameDataTest, ADamagedFileIsKeptAsideAndTheOthersStillLoad) {
    gd->SystemData()->EnableFirstTimeFlag();
    gd->GetScoreData(0)->UpdateScore(0, 111);
    gd->GetScoreData(1)->UpdateScore(0, 222);
    ASSERT_TRUE(gd->Save());
    const Bytes garbage = {0x13, 0x37, 0x00, 0x42, 0x99};
    AtomicFile::WriteAll((SaveDir() / "system").string(), garbage);

    Start();
    EXPECT_TRUE(gd->SystemData()->IsFirstTime()) << "the damaged record starts from defaults";
    EXPECT_EQ(gd->GetScoreData(0)->GetScore(0), 111) << "files after the damaged one are still read";
    EXPECT_EQ(gd->GetScoreData(1)->GetScore(0), 222);
    EXPECT_TRUE(Logged((SaveDir() / "system").string() + " is damaged"));
    // The file is moved, not copied: the old name is free again, and the renamed file holds the
    // same bytes.
    EXPECT_FALSE(std::filesystem::exists(SaveDir() / "system"));
    EXPECT_EQ(FileIOManager::ReadAll((SaveDir() / "system.damaged").string()), garbage);
    EXPECT_EQ(Notices::TakeNext(), (Notices::Notice{Notices::Row::NoticeSaveSetAside, std::nullopt}));

    // The next save writes a fresh file and leaves the damaged copy; a second one gets a new name.
    ASSERT_TRUE(gd->SaveSystemData());
    AtomicFile::WriteAll((SaveDir() / "system").string(), garbage);
    Start();
    EXPECT_TRUE(std::filesystem::exists(SaveDir() / "system.damaged"));
    EXPECT_TRUE(std::filesystem::exists(SaveDir() / "system.damaged.1"));
}

TEST_F(GameDataTest, AScoreFileWrittenWithAnotherKeyIsNotTakenForProgress) {
    gd->GetScoreData(0)->UpdateScore(4, 777);
    // Changes the key of this run's manager only. Start builds a new manager with its usual key,
    // which then meets a file scrambled with another one.
    gd->FileManager()->SetCryptKey("AnotherKeyOf16ch");
    ASSERT_TRUE(gd->SaveScoreData(0));
    Start();
    EXPECT_EQ(gd->GetScoreData(0)->GetScore(4), 0);
    EXPECT_FALSE(gd->LoadScoreData(0)) << "kept aside at start: missing now";
    EXPECT_TRUE(std::filesystem::exists(SaveDir() / "score0.damaged"));
}

TEST_F(GameDataTest, AFailedWriteIsReportedAndLeavesNothingBehind) {
    // A folder in the file's place cannot be replaced (whoever runs the test).
    std::filesystem::create_directories(SaveDir() / "score0" / "keep");
    gd->GetScoreData(0)->UpdateScore(1, 20);
    EXPECT_FALSE(gd->SaveScoreData(0));
    EXPECT_TRUE(Logged("Save file write failed: cannot replace " + (SaveDir() / "score0").string()));
    EXPECT_TRUE(std::filesystem::exists(SaveDir() / "score0" / "keep"));
    // The entry expected below is the score0 folder itself.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(SaveDir())) ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left";
    EXPECT_TRUE(gd->SaveScoreData(1)) << "other files still save";
    EXPECT_EQ(Notices::TakeNext(), (Notices::Notice{Notices::Row::NoticeResultNotSaved, std::nullopt}))
        << "the player is told, not only the log";
}

TEST_F(GameDataTest, TemporaryFilesOfAKilledSaveAreRemovedAtStart) {
    // The child ends at once and waitpid collects it. Without that wait it would remain as a
    // zombie, whose process number is still in use.
    const pid_t gone = ::fork(); // a process number that no longer runs
    // _exit leaves without running the exit handlers or flushing the buffers the child copied from
    // the test program.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone), alive = std::to_string(::getpid());
    // A leftover is removed only if the part before .tmp- names a save file, a process number
    // follows, and that process is gone. The last name has an x where the number should be, so it
    // stays. Two of the five meet all three conditions, which is the count in the log.
    const std::vector<std::pair<std::string, bool>> files = {
        {"score0.tmp-" + dead + "-42", false}, {"system.tmp-" + dead + "-7", false},
        {"score1.tmp-" + alive + "-1", true},  // its writer still runs
        {"notes.tmp-" + dead + "-1", true},    // not a save file's
        {"score0.tmp-x-1", true}};
    for (const auto& [name, kept] : files) std::ofstream(SaveDir() / name) << "part";
    Start();
    for (const auto& [name, kept] : files) EXPECT_EQ(std::filesystem::exists(SaveDir() / name), kept) << name;
    EXPECT_TRUE(Logged("Removed 2 temporary save files left by an interrupted save"));
}

TEST_F(GameDataTest, ResetWritesClearedFiles) {
    gd->SystemData()->EnableFirstTimeFlag();
    gd->GetScoreData(1)->SetComplete(Mode::Reverse, 0, true);
    ASSERT_TRUE(gd->Save());
    SceneObject* button = world->world().CreateObject("reset");
    button->AddComponent<SaveDataInitializer>().OnClick();
    EXPECT_TRUE(Logged("Save Data Reset was Called"));
    for (const char* f : {"system", "score0", "score1"}) EXPECT_TRUE(std::filesystem::exists(SaveDir() / f)) << f;
    // The files were already there before the reset, so only a restart shows that they now hold
    // cleared records.
    Start();
    EXPECT_TRUE(gd->SystemData()->IsFirstTime());
    EXPECT_FALSE(gd->GetScoreData(1)->IsCompleted(Mode::Reverse, 0));
}

// CurrentRound counts from 0 and picks from the lists filled in by Start. With two rounds, 2 means
// the game is over, and asking for a maze size then throws, so IsEndGame has to be asked first.
TEST_F(GameDataTest, RoundValuesFollowTheCurrentRound) {
    LocalData* local = gd->LocalData();
    EXPECT_EQ(gd->GetCurrentMazeSize(), Point(4, 4));
    local->CurrentRound = 1;
    EXPECT_EQ(gd->GetCurrentMazeSize(), Point(5, 5));
    EXPECT_EQ(gd->GetCurrentSpawnRate(), 20);
    EXPECT_EQ(gd->GetCurrentLocatorRemoveRate(), 30);
    EXPECT_FALSE(gd->IsEndGame());
    local->CurrentRound = 2;
    EXPECT_TRUE(gd->IsEndGame());
    EXPECT_THROW(gd->GetCurrentMazeSize(), std::out_of_range);
}

TEST_F(GameDataTest, HighScoresMustBeStrictlyHigher) {
    EXPECT_FALSE(ScoreCalculator::IsHighScore(3, 0));
    EXPECT_TRUE(Logged("Is High Score: new score = 0, current record = 0"));
    // Level 0 has slot -1, which lies outside the page and reads -1, so even a score of 0 is
    // strictly higher.
    EXPECT_TRUE(ScoreCalculator::IsHighScore(0, 0)) << "the tutorial's record reads -1";
    EXPECT_TRUE(Logged("Get Score index = 0"));
    // Slot 2 of page 0 is level 3, the level asked about in the next two lines.
    gd->GetScoreData(0)->UpdateScore(2, 500);
    EXPECT_FALSE(ScoreCalculator::IsHighScore(3, 500));
    EXPECT_TRUE(ScoreCalculator::IsHighScore(3, 501));
}

// The score is the remaining time × 111.11, rounded to a whole number, with an exact half going to
// the even neighbour: 5516.5 becomes 5516 and 5533.5 becomes 5534. Rounding halves up would give
// 5517 for the first. Other values round as usual, so 60 gives 6666.6 and then 6667.
TEST(ScoreCalculatorTest, ScoresRoundHalfToEven) {
    struct Case {
        float remaining;
        int32_t score;
    };
    // 49.649 × 111.11 is exactly 5516.5 in float, 49.802 × 111.11 exactly 5533.5.
    for (const Case& c : std::vector<Case>{{0.0f, 0}, {60.0f, 6667}, {1.5f, 167}, {49.649f, 5516}, {49.802f, 5534}})
        EXPECT_EQ(ScoreCalculator::CalculateScoreFromTime(c.remaining), c.score) << c.remaining;
}

TEST(LevelSettingTableTest, ThePackagedTableHoldsSixteenLevels) {
    testing_support::HeadlessWorld hw;
    LevelSettingTable table;
    table.Load();
    ASSERT_EQ(table.Count(), 16);
    for (int i = 0; i < 16; ++i) {
        // IDs count from 1 and indexes from 0, so level 1 is found at index 0.
        EXPECT_EQ(table.GetData(i)->ID, i + 1);
        EXPECT_GT(table.GetData(i)->Duration, 0);
    }
    EXPECT_EQ(table.GetData(16), nullptr);
    EXPECT_TRUE(engine::Log::Contains("ItemDatatable.GetData() - index is OUT OF RANGE!!"));
    // The two ends differ: an index past the last row gives null and a log line, while a negative
    // one throws.
    EXPECT_THROW(table.GetData(-1), std::out_of_range);
    // Load does not clear the rows it already has, so the count goes from 16 to 32. A caller that
    // wants each level once loads a table once.
    table.Load();
    EXPECT_EQ(table.Count(), 32) << "a second load appends";
}

TEST(LevelSettingTableTest, MissingOrMalformedTablesAreClearErrors) {
    testing_support::HeadlessWorld hw;
    testing_support::TempDir assets;
    // The search paths are shared by the whole process, so the test puts them back at its end for
    // the tests that follow.
    engine::Resources::SetSearchPaths({assets.path()});
    LevelSettingTable table;
    try {
        table.Load();
        ADD_FAILURE() << "a missing table must fail";
    } catch (const MissingResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Tables/LevelData"), std::string::npos) << e.what();
    }
    std::filesystem::create_directories(assets.path() / "Tables");
    // The row of level 2 has no duration. That spoils the whole load, including the complete row
    // of level 1 before it.
    std::ofstream(assets.path() / "Tables/LevelData.csv") << "// ID,Duration\n1,60,\n2,\n";
    // Drops what Resources still holds, so that the next Load reads the file as it now stands on
    // disk.
    engine::Resources::UnloadUnused();
    EXPECT_THROW(table.Load(), FormatError);
    std::ofstream(assets.path() / "Tables/LevelData.csv") << "1,sixty,\n";
    engine::Resources::UnloadUnused();
    EXPECT_THROW(table.Load(), FormatError);
    EXPECT_EQ(table.Count(), 0) << "a failed load adds no rows";
    engine::Resources::ResetSearchPaths();
}
