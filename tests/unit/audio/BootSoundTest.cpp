// The game's sound manager as the boot scene builds it: every clip present, the menu theme fading
// in and really heard, and the manager surviving the change to the title.
#include "AudioTestUtil.h"
#include "TestSupport.h"

#include "engine/audio/AudioSystem.h"
#include "game/gameflow/SceneFlow.h"
#include "game/persistence/SoundManager.h"
#include "scenes/Scenes.h"

#include <gtest/gtest.h>

using namespace game;

// Boots the game headless with sound captured, lets the boot scene lead on to the title, then
// checks the sound manager's state and the recording. The state shows that clips are present and
// the menu theme is playing; the recording shows that it is really heard and rises from near
// silence.
TEST(BootSoundTest, TheMenuThemeFadesInAndKeepsPlayingIntoTheTitle) {
    testing_support::HeadlessWorld hw;
    testing_support::TempDir dir;
    scenes::Launch launch;
    launch.startScene = SceneTypes::Title;
    scenes::RegisterScenes(hw.world(), launch);
    auto& audio = engine::AudioSystem::Of(hw.world());
    ASSERT_TRUE(audio.StartCapture(dir.path() / "boot.wav"));
    hw.world().LoadSceneNow(static_cast<int>(SceneTypes::Boot));
    // Two seconds, enough for the scene change and the fade-in to finish.
    hw.Step(120);
    audio.StopCapture();

    EXPECT_TRUE(SceneFlow::IsActiveScene(SceneTypes::Title));
    EXPECT_FALSE(engine::Log::Contains("Missing audio clip"));
    SoundManager* sound = SoundManager::Instance();
    ASSERT_TRUE(sound);
    for (const auto& clip : sound->BgmClipList) EXPECT_TRUE(clip);
    // Effects are looked up by type, so the list needs exactly one entry for each.
    ASSERT_EQ(sound->SEClipList.size(), static_cast<size_t>(SoundManager::SEType::Max));
    for (const auto& clip : sound->SEClipList) EXPECT_TRUE(clip);
    EXPECT_EQ(sound->CurrentBgm(), SoundManager::BGMType::Menu);
    EXPECT_TRUE(sound->IsPlayingCurrentBgm());
    EXPECT_FLOAT_EQ(sound->BgmSource(SoundManager::BGMType::Menu)->Volume(), 0.5f);

    std::string error;
    auto mix = engine::AudioClip::Decode(dir.path() / "boot.wav", error);
    ASSERT_TRUE(mix) << error;
    const auto& s = mix->Samples();
    const size_t half = static_cast<size_t>(engine::AudioClip::MIX_RATE) / 5 * 2; // 0.2 s of samples
    std::vector<float> start(s.begin(), s.begin() + static_cast<long>(half));
    std::vector<float> end(s.end() - static_cast<long>(half), s.end());
    // Levels are compared as RMS in decibels, so a 10 dB rise means over three times the
    // amplitude.
    const double startDb = audio_test::Db(audio_test::Rms(start)), endDb = audio_test::Db(audio_test::Rms(end));
    EXPECT_GT(endDb, -35.0) << "the menu theme is not heard";
    EXPECT_GT(endDb - startDb, 10.0) << "the theme does not fade in";
}
