// Singletons and the utility lookups and conversions.
#include "TestSupport.h"

#include "engine/app/Device.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/UIFader.h"
#include "game/foundation/Utility.h"
#include "game/persistence/GameData.h"
#include "game/persistence/GameLanguage.h"
#include "game/persistence/VoiceLoader.h"

#include <gtest/gtest.h>

using namespace game;
using engine::Vec3;

namespace {

// Probes the two singleton bases through tiny types of its own, then the static lookups and
// conversions of Utility, GameLanguage and VoiceLoader. Tests that need components or scene
// objects build their own HeadlessWorld, so no scene state passes between them. The Counter slot
// and the device language override outlive a test body, so the tests that set them clear them
// again before they end.
struct Counter : Singleton<Counter> {
    int value = 0;
};

// The 3 written through one Instance() call is read back by the next, so both reach the same
// object. Create() then puts a new object in the slot, which shows as value being 0 again.
TEST(SingletonTest, CreatedOnFirstUseReplacedByCreateEmptiedByShutdown) {
    Counter::Instance()->value = 3;
    EXPECT_EQ(Counter::Instance()->value, 3);
    auto fresh = Counter::Create();
    EXPECT_EQ(Counter::Instance(), fresh.get());
    EXPECT_EQ(Counter::Instance()->value, 0);
    Counter::Instance()->Shutdown();
    EXPECT_FALSE(Counter::HasInstance());
}

struct Solo : SingletonComponent<Solo> {
    void Awake() override { OnAwake(); }
};

// HasInstance() is asked before Instance() on purpose: reading the instance searches the world and
// could fill the slot again, which would hide whether disabling had emptied it.
TEST(SingletonComponentTest, DisableEmptiesTheSlotAndTheNextReadSearches) {
    testing_support::HeadlessWorld hw;
    auto& solo = hw.world().CreateObject("solo")->AddComponent<Solo>();
    EXPECT_TRUE(Solo::HasInstance());
    solo.SetEnabled(false);
    EXPECT_FALSE(Solo::HasInstance());
    EXPECT_EQ(Solo::Instance(), nullptr) << "a disabled component is not found";
    solo.SetEnabled(true);
    EXPECT_EQ(Solo::Instance(), &solo);
}

TEST(UtilityTest, DirectionsAndVectors) {
    using D = GameDefine::Direction;
    for (D d : {D::Left, D::Right, D::Up, D::Down}) EXPECT_EQ(Utility::VectorToDirection(Utility::DirectionToVector(d)), d);
    // A vector along Z matches none of the four directions and gives Max, which stands for "no
    // direction" and converts back to the zero vector.
    EXPECT_EQ(Utility::VectorToDirection(Vec3(0, 0, 1)), D::Max);
    EXPECT_EQ(Utility::DirectionToVector(D::Max), Vec3(0, 0, 0));
    // Slightly off unit length still counts as Up, so the match has to tolerate rounding rather
    // than compare exactly.
    EXPECT_EQ(Utility::VectorToDirection(Vec3(0, 1.000001f, 0)), D::Up);
}

TEST(UtilityTest, DeviceLanguageMapsToTheFiveLanguages) {
    using engine::SystemLanguage;
    using L = GameDefine::Languages;
    struct Case {
        SystemLanguage device;
        L expected;
    };
    // Both Chinese settings fold into SimplifiedChinese, while Korean and Other have no language
    // of their own and fall back to English.
    for (const Case& c : {Case{SystemLanguage::Japanese, L::Japanese}, Case{SystemLanguage::German, L::German},
                          Case{SystemLanguage::French, L::French}, Case{SystemLanguage::ChineseTraditional, L::SimplifiedChinese},
                          Case{SystemLanguage::Chinese, L::SimplifiedChinese}, Case{SystemLanguage::Korean, L::English},
                          Case{SystemLanguage::Other, L::English}}) {
        engine::Device::SetLanguageOverride(c.device);
        EXPECT_EQ(GameLanguage::GetDeviceLanguage(), c.expected) << static_cast<int>(c.device);
    }
    // Without this reset, later tests in the same process would still see the last override,
    // Other.
    engine::Device::SetLanguageOverride(std::nullopt);
}

TEST(UtilityTest, CharacterFollowsTheLevelPage) {
    testing_support::HeadlessWorld hw;
    SceneObject* data = hw.world().CreateObject("GameData");
    data->AddComponent<GameData>();
    auto& local = data->AddComponent<LocalData>();
    struct Case {
        int level;
        GameDefine::CharacterID id;
    };
    // The cases sit on the edges of pages of eight levels: 8 is on page (8 - 1) / 8 = 0, 9 opens
    // page 1 and 17 opens page 2, where the first character returns. Values below 1 get the first
    // character too.
    for (const Case& c : {Case{0, GameDefine::CharacterID::Female0}, Case{-3, GameDefine::CharacterID::Female0},
                          Case{8, GameDefine::CharacterID::Female0}, Case{9, GameDefine::CharacterID::Male0},
                          Case{17, GameDefine::CharacterID::Female0}}) {
        local.SelectedLevel = c.level;
        EXPECT_EQ(VoiceLoader::GetCharaIDFromLevel(), c.id) << c.level;
    }
    local.Language = GameDefine::Languages::French;
    EXPECT_EQ(GameLanguage::GetMessageTablePath(), "Tables/Text_fr/");
    EXPECT_EQ(GameLanguage::GetVoicePath(), "Sound/Voice/fr/");
    EXPECT_FALSE(GameLanguage::IsJapanese());
}

TEST(UtilityTest, ChildLookupsByTagAndRoot) {
    testing_support::HeadlessWorld hw;
    World& w = hw.world();
    SceneObject* root = w.CreateObject("root");
    SceneObject* a = w.CreateObject("a", &root->transform());
    SceneObject* b = w.CreateObject("b", &root->transform());
    SceneObject* deep = w.CreateObject("deep", &b->transform());
    a->SetTag("Room");
    b->SetTag("Room");
    deep->SetTag("Room");
    // Three objects carry the tag, but "deep" is a grandchild, so a count of 2 proves that the
    // search stays with direct children.
    EXPECT_EQ(Utility::CountChildWithTag(root->transform(), "Room"), 2);
    EXPECT_EQ(Utility::CountChildWithTag(root->transform(), "room"), 0);
    EXPECT_EQ(Utility::FindChildWithTag(root->transform(), "Room"), &a->transform());
    EXPECT_EQ(&Utility::FindRoot(*deep), root);
    EXPECT_EQ(IFader::Find(), nullptr);
    EXPECT_EQ(UIFader::Find(), nullptr);
    std::vector<int> sprites{10, 11};
    // The index wraps around the list in both directions: 4 lands on 4 mod 2 = 0, and -3 on 1,
    // where the plain % operator would give -1.
    EXPECT_EQ(Utility::PickMenuSprite(sprites, 4), 10);
    EXPECT_EQ(Utility::PickMenuSprite(sprites, -3), 11);
}

} // namespace
