// The notice about the player's files as the GL backend draws it, on a small landscape screen, the
// reference screen and a phone held upright: the night panel at the top with its gold headline, the
// reason in sand and the close button. The screenshots stay in the artifacts folder to be looked at.
#include "TestSupport.h"
#include "VisualSupport.h"

#include "engine/app/Device.h"
#include "engine/core/World.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"
#include "game/persistence/Notices.h"
#include "scenes/menus/NoticePanel.h"

#include <gtest/gtest.h>

namespace {

using Row = game::Notices::Row;

TEST(NoticeLook, ThePanelAtTheTopInEachLanguageAndScreen) {
    using L = engine::SystemLanguage;
    const struct {
        int width, height;
        L language;
        const char* name;
    } shots[] = {
        {800, 480, L::German, "notice-800x480-de"},
        {1280, 720, L::Japanese, "notice-1280x720-ja"},
        {480, 800, L::French, "notice-480x800-fr"},
        {800, 480, L::ChineseSimplified, "notice-800x480-zh"},
    };
    testing_support::TempDir data;
    engine::Device::SetPersistentDataPath(data.path());
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        game::Notices::Reset();
        game::Notices::Post(Row::NoticeResultNotSaved, Row::ReasonDiscFull);
        engine::Device::SetLanguageOverride(shot.language); // the texts' language, as --lang gives it
        const visual::Frame f = visual::Render(
            shot.name,
            [&](engine::World& world) {
                engine::SceneObject* gameData = world.CreateObject("GameData");
                gameData->AddComponent<game::GameData>();
                gameData->AddComponent<game::LocalData>(); // loads the texts of its language as it starts
                scenes::menus::BuildNoticeBoard(world);
            },
            10, shot.width, shot.height);
        ASSERT_EQ(f.width, shot.width);
        // Down the middle from the top: the gold rim, the night-blue panel, then the black screen.
        int gold = 0, night = 0;
        for (int y = 0; y < f.height / 2; ++y)
            for (int x = f.width / 2 - 150; x < f.width / 2 + 150; ++x) {
                const engine::Color c = f.At(x, y);
                gold += c.r > 0.8f && c.g > 0.55f && c.b < 0.45f;
                night += c.b > c.r && c.b > 0.08f && c.r < 0.2f;
            }
        EXPECT_GT(gold, 300) << "the headline and the rim";
        EXPECT_GT(night, 20000) << "the panel";
        const engine::Color below = f.Mean(f.width / 2 - 20, f.height - 60, f.width / 2 + 20, f.height - 20);
        EXPECT_LT(below.r + below.g + below.b, 0.4f) << "the rest of the screen is the scene's";
    }
    engine::Device::SetLanguageOverride(std::nullopt);
    engine::Device::SetPersistentDataPath(std::nullopt);
}

} // namespace
