// Time, device services and the resource store.
#include "TestSupport.h"

#include "engine/app/Device.h"
#include "engine/core/Product.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace engine;

namespace {

// 60 steps of 1/60 s make 1 s. 1/60 has no exact binary form, so the total is compared with a
// tolerance.
TEST(HeadlessTime, EveryFrameAdvancesExactlyOneTargetStep) {
    testing_support::HeadlessWorld hw;
    hw.world().SetTargetFrameRate(60);
    hw.Step(60);
    EXPECT_EQ(hw.world().GetTime().frameCount, 60);
    EXPECT_FLOAT_EQ(hw.world().GetTime().deltaTime, 1.0f / 60.0f);
    EXPECT_NEAR(hw.world().GetTime().time, 1.0, 1e-5);
}

TEST(RandomGenerator, SameSeedSameDrawsAndRangesHold) {
    Random::Seed(7);
    std::vector<float> a;
    for (int i = 0; i < 100; ++i) a.push_back(Random::Value());
    Random::Seed(7);
    // Compared without tolerance: the same seed must repeat the very same floats.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Value(), a[static_cast<size_t>(i)]);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
        // The upper bound is excluded: Range(-2, 3) may give -2 to 2.
        int r = Random::Range(-2, 3);
        EXPECT_GE(r, -2);
        EXPECT_LT(r, 3);
    }
    // An empty range gives back its bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(DeviceTest, LocaleNamesMapToLanguages) {
    struct Case {
        const char* locale;
        SystemLanguage lang;
    };
    // The region matters for Chinese, where CN and TW part the two scripts and a bare "zh" stays
    // general; fr_CA is simply French. Encoding and "@" suffixes don't change the result, "C"
    // counts as English, and a language without an entry of its own, such as sv, becomes Other.
    for (const Case& c : {Case{"ja_JP.UTF-8", SystemLanguage::Japanese}, Case{"de_DE", SystemLanguage::German},
                          Case{"fr_CA.UTF-8", SystemLanguage::French}, Case{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                          Case{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, Case{"zh", SystemLanguage::Chinese},
                          Case{"ko_KR.UTF-8", SystemLanguage::Korean}, Case{"C", SystemLanguage::English},
                          Case{"en_GB@euro", SystemLanguage::English}, Case{"sv_SE", SystemLanguage::Other}})
        EXPECT_EQ(Device::LanguageFromLocale(c.locale), c.lang) << c.locale;
}

TEST(DeviceTest, LanguageComesFromTheEnvironmentUnlessOverridden) {
    testing_support::ScopedEnv env;
    // LC_MESSAGES goes before LANG, so fr_FR wins over de_DE.
    env.Set("LC_ALL", "").Set("LC_MESSAGES", "fr_FR.UTF-8").Set("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Device::Language(), SystemLanguage::French);
    Device::SetLanguageOverride(SystemLanguage::Japanese);
    EXPECT_EQ(Device::Language(), SystemLanguage::Japanese);
    // Clearing the override lets the environment count again; with LC_MESSAGES gone too, LANG's
    // de_DE gives German. It also keeps the override from reaching later tests.
    Device::SetLanguageOverride(std::nullopt);
    env.Unset("LC_MESSAGES");
    EXPECT_EQ(Device::Language(), SystemLanguage::German);
}

TEST(DeviceTest, DataFolderFollowsXdgOrTheOverride) {
    testing_support::ScopedEnv env;
    // The product name is shared by the process and is part of the path, so it is kept here and
    // put back below.
    const std::string program = Product::Name();
    Product::SetName("someproduct");
    env.Set("XDG_DATA_HOME", "/tmp/xdg-data");
    EXPECT_EQ(Device::PersistentDataPath(), std::filesystem::path("/tmp/xdg-data/someproduct"));
    // A relative XDG_DATA_HOME is passed over, and the path falls back to .local/share under HOME.
    env.Set("XDG_DATA_HOME", "relative/ignored").Set("HOME", "/home/player");
    EXPECT_EQ(Device::PersistentDataPath(), std::filesystem::path("/home/player/.local/share/someproduct"));
    Product::SetName(program);
    // The override is taken whole: no product name is appended to it.
    Device::SetPersistentDataPath("/tmp/elsewhere");
    EXPECT_EQ(Device::PersistentDataPath(), std::filesystem::path("/tmp/elsewhere"));
    Device::SetPersistentDataPath(std::nullopt);
}

TEST(DeviceTest, OnlyWebAddressesAreOpened) {
    testing_support::HeadlessWorld hw;
    EXPECT_FALSE(Device::OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(Log::Contains("only web addresses"));
    // The return value isn't checked here; the recorded address shows that the request was
    // accepted.
    Device::OpenURL("https://example.org/privacy");
    EXPECT_EQ(Device::LastOpenedURL(), "https://example.org/privacy");
}

// Two search folders hold the same Tables/Only with different texts, so the text that is read
// tells which folder answered. Tables/Other exists only in the second.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(first.path() / "Tables");
        std::filesystem::create_directories(second.path() / "Tables");
        std::ofstream(first.path() / "Tables/Only.csv") << "first";
        std::ofstream(second.path() / "Tables/Only.csv") << "second";
        std::ofstream(second.path() / "Tables/Other.txt") << "other";
        Resources::SetSearchPaths({first.path(), second.path()});
    }
    // The cache outlives a test, and the tests share asset names: an entry left behind could
    // answer the next test with text from this one's folders.
    void TearDown() override {
        Resources::UnloadUnused();
        Resources::ResetSearchPaths();
    }
    testing_support::TempDir first, second;
};

TEST_F(ResourcesTest, EarlierFoldersWinAndExtensionsAreOptional) {
    EXPECT_EQ(Resources::LoadText("Tables/Only")->text, "first");
    // The first folder lacks this name, so the search goes on to the second and finds Other.txt
    // without being given the extension.
    EXPECT_EQ(Resources::LoadText("Tables/Other")->text, "other");
    EXPECT_EQ(Resources::LoadText("Tables/Missing"), nullptr);
}

TEST_F(ResourcesTest, PathsCannotLeaveTheirFolders) {
    // Climbs out of the first folder and straight back in, so the path leads to a file that
    // exists: null means the path was refused, not that nothing was there. The absolute path below
    // works the same way.
    EXPECT_EQ(Resources::LoadText("../" + first.path().filename().string() + "/Tables/Only"), nullptr);
    EXPECT_EQ(Resources::LoadText((first.path() / "Tables/Only").string()), nullptr);
}

TEST_F(ResourcesTest, UnusedAssetsAreReleasedHeldOnesStay) {
    // This pointer keeps the asset in use. The result of the next load is dropped at once, so
    // UnloadUnused releases that one and a single entry remains.
    auto held = Resources::LoadText("Tables/Only");
    Resources::LoadText("Tables/Other");
    Resources::UnloadUnused();
    EXPECT_EQ(Resources::CachedCount(), 1u);
    // Changing the file on disk makes the source visible: "first" can now come only from the
    // cache.
    std::ofstream(first.path() / "Tables/Only.csv") << "changed";
    EXPECT_EQ(Resources::LoadText("Tables/Only")->text, "first") << "cached while held";
    held.reset();
    // With the last holder gone, releasing the name makes the next load read the file again.
    Resources::Release("Tables/Only");
    EXPECT_EQ(Resources::LoadText("Tables/Only")->text, "changed");
}

} // namespace
