// The check setting in Settings.csv: "check,walk" or "check,tell"; a file without it asks as before.
#include "game/foundation/Errors.h"
#include "game/persistence/PlayerSettings.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(CheckSetting, ReadFromTheSettingsAndWrittenBack) {
    EXPECT_EQ(PlayerSettings::Parse("ViewDuration,30\n").check, CheckMode::Tell);
    EXPECT_EQ(PlayerSettings::Parse("check,walk\n").check, CheckMode::Walk);
    EXPECT_EQ(PlayerSettings::Parse("check,tell\n").check, CheckMode::Tell);
    PlayerSettings::Values walk;
    walk.check = CheckMode::Walk;
    EXPECT_EQ(PlayerSettings::Parse(PlayerSettings::Format(walk)).check, CheckMode::Walk);
}

TEST(CheckSetting, AnUnknownCheckIsADamagedFile) {
    try {
        PlayerSettings::Parse("MusicVolume,1\ncheck,run\n");
        ADD_FAILURE() << "check,run was accepted";
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "row 2: check is walk or tell");
    }
}

} // namespace
} // namespace game
