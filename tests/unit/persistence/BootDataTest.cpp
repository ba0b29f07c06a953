// The persistent game-data object as the real boot scene builds it.
#include "TestSupport.h"

#include "game/persistence/FileIOManager.h"
#include "game/persistence/GameData.h"
#include "game/persistence/LevelData.h"
#include "game/persistence/SaveDataInitializer.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace game;

namespace {

// Builds the boot scene in a headless world and checks the game-data object it leaves behind. Boot
// registers the scenes, loads the boot scene by its number, runs one step and hands back the
// instance, which the tests check for null before using it. Each test puts the key setting into
// the environment before it makes the world, so the file manager finds it while the scene is
// built.
GameData* Boot(testing_support::HeadlessWorld& hw) {
    scenes::RegisterScenes(hw.world(), {});
    hw.world().LoadSceneNow(static_cast<int>(SceneTypes::Boot));
    hw.Step(1);
    return GameData::Instance();
}

} // namespace

TEST(BootDataTest, TheBootSceneWiresSavesAndLevelTables) {
    testing_support::ScopedEnv env;
    env.Unset(FileIOManager::CRYPT_KEY_SETTING);
    testing_support::HeadlessWorld hw;
    GameData* gd = Boot(hw);
    ASSERT_NE(gd, nullptr);
    EXPECT_EQ(gd->LevelPageCount(), 2) << "levels 1-16 on two pages";
    EXPECT_TRUE(std::filesystem::is_directory(hw.dataDir() / "GameFile" / "Save"));
    ASSERT_NE(gd->LevelData(), nullptr);
    EXPECT_GT(gd->LevelData()->RoundCount(), 0);
    // Both rate tables need one entry per maze size, as the current round picks from all of them
    // by the same index.
    EXPECT_EQ(gd->LevelData()->ItemSpawnRate.size(), gd->LevelData()->MapSizes.size());
    EXPECT_EQ(gd->LevelData()->LocatorRemoveRate.size(), gd->LevelData()->MapSizes.size());
    ASSERT_NE(gd->LevelData()->SettingTable(), nullptr);
    EXPECT_EQ(gd->LevelData()->SettingTable()->Count(), 16);
    ASSERT_NE(gd->FileManager(), nullptr);
    EXPECT_EQ(gd->FileManager()->cryptKey, FileIOManager::DEFAULT_CRYPT_KEY);
    for (const auto& line : engine::Log::Captured())
        EXPECT_EQ(line.text.find(FileIOManager::DEFAULT_CRYPT_KEY), std::string::npos) << "the key is never logged";

    // Reset from the menu writes every file; the next run reads them back.
    hw.world().CreateObject("reset")->AddComponent<SaveDataInitializer>().OnClick();
    // One system record and one score file per level page: two pages give score0 and score1.
    for (const char* f : {"system", "score0", "score1"})
        EXPECT_TRUE(std::filesystem::exists(hw.dataDir() / "GameFile" / "Save" / f)) << f;
}

TEST(BootDataTest, TheKeySettingReachesTheFileManager) {
    testing_support::ScopedEnv env;
    env.Set(FileIOManager::CRYPT_KEY_SETTING, "installation-key");
    testing_support::HeadlessWorld hw;
    GameData* gd = Boot(hw);
    ASSERT_NE(gd, nullptr);
    EXPECT_EQ(gd->FileManager()->cryptKey, "installation-key");
}
