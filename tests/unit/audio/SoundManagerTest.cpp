// The sound manager: music fades, cross-fades and reservation, effects, voices and their loaders.
#include "AudioTestUtil.h"
#include "TestSupport.h"

#include "engine/audio/AudioSystem.h"
#include "engine/resources/Resources.h"
#include "game/foundation/Errors.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/BgmStarter.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SEStarter.h"
#include "game/persistence/SoundManager.h"
#include "game/persistence/VoiceLoader.h"

#include <gtest/gtest.h>

using namespace game;
using audio_test::Tone;
using BGM = SoundManager::BGMType;
using SE = SoundManager::SEType;
using Voice = SoundManager::VoiceType;

namespace {

// Exercises the sound manager, its starters and its voice loaders on a headless world where fades
// and clips advance only as the test steps time. SetUp creates the saved data, then the manager,
// fills its lists with tones and steps once so that its players exist. A test then calls the
// manager, advances time and reads back volumes, playing states and log lines. Voice tests first
// write clips to a temporary folder and make it the resource search path, while the language in
// LocalData decides which subfolder is used. The file name test builds a world of its own without
// a manager.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneObject* data = hw.world().CreateObject("GameData");
        data->AddComponent<GameData>();
        local = &data->AddComponent<LocalData>();
        engine::SceneObject* obj = hw.world().CreateObject("SoundManager");
        sound = &obj->AddComponent<SoundManager>();
        // Four 3 s tones, one for each music type used here, at 220, 330, 440 and 550 Hz. The
        // lists must be filled before the step below, which makes the players from them.
        for (int i = 0; i < 4; ++i) sound->BgmClipList.push_back(Tone(3.0, 220 + 110 * i, 0.3f));
        for (int i = 0; i < static_cast<int>(SE::Max); ++i) sound->SEClipList.push_back(Tone(0.5, 880, 0.3f));
        hw.Step(1); // Start: the players are made
    }

    float Volume(BGM t) const { return sound->BgmSource(t)->Volume(); }
    bool Playing(BGM t) const { return sound->IsPlayingBgm(t); }
    // Rounds rather than truncates, so a product such as 1.9 * 60 that lands just under 114 still
    // gives 114 steps.
    void Seconds(double s) { hw.Step(static_cast<int>(std::lround(s * 60))); }
    // Frame times are summed in floats, so a fade may take one frame more than its duration.
    void SecondsAndAFrame(double s) {
        Seconds(s);
        hw.Step(1);
    }

    // Voice clips in a folder of their own, found like the generated ones.
    void UseVoiceFolder(const std::vector<std::string>& files) {
        // Names carry folders but no extension, as the manager asks for them: "Sound/Voice/eg/11"
        // becomes 11.wav in that folder.
        for (const auto& f : files) {
            std::filesystem::create_directories((voices.path() / f).parent_path());
            engine::WavWriter w;
            std::string error;
            // A failed assertion here leaves only this helper, not the test that called it.
            ASSERT_TRUE(w.Open(voices.path() / (f + ".wav"), error)) << error;
            auto tone = Tone(0.5);
            w.Write(tone->Samples().data(), tone->FrameCount());
        }
        // Replaces the search paths, so the generated clips can't stand in for a file the test
        // left out.
        engine::Resources::SetSearchPaths({voices.path()});
    }

    // Destroyed last: clips cached from the test folder must not be found by later tests.
    struct ResourceReset {
        ~ResourceReset() {
            engine::Resources::ResetSearchPaths();
            engine::Resources::UnloadUnused();
        }
    } reset;
    // Must stay declared after reset. Members are destroyed in reverse order, so the world and its
    // players let go of their clips before UnloadUnused runs.
    testing_support::HeadlessWorld hw;
    testing_support::TempDir voices;
    // Both pointers are set in SetUp and belong to the world, so they are valid only while hw
    // lives.
    LocalData* local = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, CrossFadeTakesTheOldMusicDownAndTheNewOneUpOverTheDuration) {
    // A duration of 0 skips the fade and goes straight to the music volume of 0.5.
    sound->PlayBGM(BGM::Menu, 0, true);
    EXPECT_FLOAT_EQ(Volume(BGM::Menu), 0.5f);
    sound->PlayBGM(BGM::Play0, 1.0f, true);
    EXPECT_EQ(Volume(BGM::Play0), 0.0f);
    Seconds(0.5);
    // Halfway through the fade both tracks stand at half of 0.5, one falling and the other rising.
    EXPECT_NEAR(Volume(BGM::Menu), 0.25f, 0.01f);
    EXPECT_NEAR(Volume(BGM::Play0), 0.25f, 0.01f);
    EXPECT_TRUE(Playing(BGM::Menu));
    SecondsAndAFrame(0.5);
    EXPECT_FALSE(Playing(BGM::Menu));
    // The outgoing track is forgotten once it has stopped.
    EXPECT_EQ(sound->PreviousBgm(), BGM::None);
    EXPECT_FLOAT_EQ(Volume(BGM::Play0), 0.5f);
    EXPECT_EQ(sound->CurrentBgm(), BGM::Play0);
}

TEST_F(SoundManagerTest, AZeroDurationSwitchIsImmediate) {
    sound->PlayBGM(BGM::Play0, 0, true);
    hw.Step(3);
    sound->PlayBGM(BGM::Play1, 0, true);
    EXPECT_FALSE(Playing(BGM::Play0));
    EXPECT_TRUE(Playing(BGM::Play1));
    EXPECT_FLOAT_EQ(Volume(BGM::Play1), 0.5f);
}

TEST_F(SoundManagerTest, ANewCrossFadeCutsOffMusicStillFadingFromTheLastOne) {
    sound->PlayBGM(BGM::Menu, 0, true);
    sound->PlayBGM(BGM::Play0, 1.0f, true);
    Seconds(0.5);
    // Menu is at about 0.25 on its way out and Play0 at about 0.25 on its way in. Play0 now
    // becomes the outgoing track, and Menu is stopped at once.
    sound->PlayBGM(BGM::Play1, 1.0f, true);
    EXPECT_FALSE(Playing(BGM::Menu)); // not left sounding at half volume
    SecondsAndAFrame(1.0);
    EXPECT_FALSE(Playing(BGM::Play0));
    EXPECT_TRUE(Playing(BGM::Play1));
    EXPECT_FLOAT_EQ(Volume(BGM::Play1), 0.5f);
}

TEST_F(SoundManagerTest, StopFadesFromFullVolumeAndASecondStopDoesNothing) {
    sound->PlayBGM(BGM::Menu, 1.0f, true);
    Seconds(0.5); // fading in, at half volume
    // The volume jumps from about 0.25 up to 0.5 before it falls, so stopping during a fade-in is
    // briefly louder.
    sound->StopBGM(1.0f);
    EXPECT_FLOAT_EQ(Volume(BGM::Menu), 0.5f); // restarts from the full music volume
    Seconds(0.5);
    EXPECT_NEAR(Volume(BGM::Menu), 0.25f, 0.01f);
    SecondsAndAFrame(0.5);
    EXPECT_FALSE(Playing(BGM::Menu));
    // A stopped track stays the current one, so the second stop below still has a track to act on.
    // It must not start a new fade from 0.5.
    EXPECT_EQ(sound->CurrentBgm(), BGM::Menu);
    sound->StopBGM(0.65f);
    Seconds(1.0);
    EXPECT_FALSE(Playing(BGM::Menu));
    EXPECT_EQ(Volume(BGM::Menu), 0.0f);
}

TEST_F(SoundManagerTest, ReservedMusicStartsWhenTheCurrentPassEnds) {
    sound->PlayBGM(BGM::Play0, 0, true);
    Seconds(1.0);
    sound->ReserveBgm(BGM::Play2);
    EXPECT_TRUE(sound->IsBgmReserved());
    // Reserving turns the loop off, which makes the present pass the last and lets its end trigger
    // the change.
    EXPECT_FALSE(sound->BgmSource(BGM::Play0)->Loop());
    // This reaches 2.9 s of the 3 s clip, and the next 0.2 s carry it past the end.
    Seconds(1.9);
    EXPECT_TRUE(Playing(BGM::Play0));
    EXPECT_FALSE(Playing(BGM::Play2));
    Seconds(0.2); // the 3 s clip has ended
    EXPECT_FALSE(Playing(BGM::Play0));
    EXPECT_TRUE(Playing(BGM::Play2));
    EXPECT_FALSE(sound->IsBgmReserved());
    EXPECT_LT(Volume(BGM::Play2), 0.5f); // fading in over a second
    SecondsAndAFrame(1.0);
    EXPECT_FLOAT_EQ(Volume(BGM::Play2), 0.5f);
    EXPECT_TRUE(sound->BgmSource(BGM::Play2)->Loop());
}

TEST_F(SoundManagerTest, ReservingWithNoMusicPlaysAtOnce) {
    // There is no pass to wait for, so the track starts without a fade and nothing stays reserved.
    sound->ReserveBgm(BGM::Play1);
    EXPECT_TRUE(Playing(BGM::Play1));
    EXPECT_FLOAT_EQ(Volume(BGM::Play1), 0.5f);
    EXPECT_FALSE(sound->IsBgmReserved());
}

TEST_F(SoundManagerTest, IndicesBeyondTheListsAreRefusedOrRaised) {
    engine::Log::ClearCaptured();
    // None is treated as an index beyond the list: the call logs, starts nothing and leaves the
    // current music unchanged.
    sound->PlayBGM(BGM::None, 1.0f, true);
    EXPECT_TRUE(engine::Log::Contains("Index is TOO HIGH"));
    EXPECT_EQ(sound->CurrentBgm(), BGM::None);
    // Without this the line logged by PlayBGM would satisfy the effect check below.
    engine::Log::ClearCaptured();
    EXPECT_FALSE(sound->IsPlayingSE(SE::Max));
    sound->PlaySE(SE::Max, false);
    sound->StopSE(SE::Max);
    EXPECT_TRUE(engine::Log::Contains("Index is TOO HIGH"));
    // Unlike the calls above, these two throw on a bad type, so callers must pass a valid one.
    EXPECT_THROW(sound->IsPlayingBgm(BGM::None), std::out_of_range);
    EXPECT_THROW(sound->SetSELoop(SE::Max, true), std::out_of_range);
}

TEST_F(SoundManagerTest, ARunningLoopIsNotRestartedButAOneShotIs) {
    sound->PlaySE(SE::SE_FILL, true);
    hw.Step(12);
    sound->PlaySE(SE::SE_FILL, true);
    // 12 steps are 0.2 s: the position went on from the first call and wasn't set back to 0.
    EXPECT_NEAR(sound->SESource(SE::SE_FILL)->Time(), 0.2, 1e-3);
    // 42 steps in all are 0.7 s, more than the 0.5 s clip.
    hw.Step(30);
    EXPECT_TRUE(sound->IsPlayingSE(SE::SE_FILL)); // past the clip's length: looping

    sound->PlaySE(SE::SE_CLICK, false);
    hw.Step(12);
    sound->PlaySE(SE::SE_CLICK, false);
    EXPECT_EQ(sound->SESource(SE::SE_CLICK)->Time(), 0);
    EXPECT_TRUE(sound->IsPlayingSE(SE::SE_CLICK));
    sound->StopSE(SE::SE_FILL);
    EXPECT_FALSE(sound->IsPlayingSE(SE::SE_FILL));
}

TEST_F(SoundManagerTest, ButtonClickAndStartersUseTheManager) {
    SoundManager::OnButtonClick();
    EXPECT_TRUE(sound->IsPlayingSE(SE::SE_CLICK));

    auto& se = hw.world().CreateObject("se")->AddComponent<SEStarter>();
    se.m_seTpPlay = SE::SE_COMPLETE;
    // Called directly, so the effect plays without a step for the starter to start up.
    se.PlaySE();
    EXPECT_TRUE(sound->IsPlayingSE(SE::SE_COMPLETE));

    sound->PlayBGM(BGM::Play1, 0, true);
    hw.Step(30);
    auto* obj = hw.world().CreateObject("bgm");
    obj->AddComponent<BgmStarter>().m_bgmToPlay = BGM::Play1;
    // The starter does its work in this step. The music was already at 30/60 s, so 31/60 s shows
    // that it ran on.
    hw.Step(1);
    EXPECT_TRUE(Playing(BGM::Play1));
    EXPECT_NEAR(sound->BgmSource(BGM::Play1)->Time(), 31.0 / 60, 1e-3); // left alone, not restarted
    // The starter removes itself once it has done its work.
    EXPECT_FALSE(obj->GetComponent<BgmStarter>());
}

TEST_F(SoundManagerTest, VoicesComeFromTheFolderOfTheLanguage) {
    UseVoiceFolder({"Sound/Voice/jp/11", "Sound/Voice/eg/11", "Sound/Voice/ge/11", "Sound/Voice/fr/11", "Sound/Voice/cn/11"});
    using L = GameDefine::Languages;
    struct Case {
        L language;
        const char* clip;
    };
    // The last case is a language outside the enumeration, which gets the English folder.
    for (const Case& c : {Case{L::Japanese, "Sound/Voice/jp/11"}, Case{L::English, "Sound/Voice/eg/11"},
                          Case{L::German, "Sound/Voice/ge/11"}, Case{L::French, "Sound/Voice/fr/11"},
                          Case{L::SimplifiedChinese, "Sound/Voice/cn/11"}, Case{static_cast<L>(99), "Sound/Voice/eg/11"}}) {
        local->Language = c.language;
        sound->LoadVoice("11", Voice::TurnLeft);
        ASSERT_TRUE(sound->IsVoiceLoaded(Voice::TurnLeft));
        // Comparing pointers is enough, because loading the same path again returns the cached
        // clip.
        EXPECT_EQ(engine::AudioClip::Load(c.clip), sound->VoiceSource(Voice::TurnLeft)->Clip()) << c.clip;
        // A voice type holds one clip at a time, and loading into an occupied one throws, so it is
        // emptied before the next case.
        sound->RemoveVoice(Voice::TurnLeft);
        EXPECT_FALSE(sound->IsVoiceLoaded(Voice::TurnLeft));
    }
}

TEST_F(SoundManagerTest, AClipMissingFromALanguageIsSpokenInEnglishWithOneWarning) {
    // German has 1011 but not 1010, which shows that the fallback is made clip by clip and not for
    // the whole language.
    UseVoiceFolder({"Sound/Voice/eg/1010", "Sound/Voice/eg/1011", "Sound/Voice/ge/1011"});
    local->Language = GameDefine::Languages::German;
    engine::Log::ClearCaptured();
    const std::string warning = "voice Sound/Voice/ge/1010 is missing: Sound/Voice/eg/1010 speaks instead";
    for (int scene = 0; scene < 2; ++scene) { // the next scene asks again: no second warning
        sound->LoadVoice("1010", Voice::Forward);
        sound->LoadVoice("1011", Voice::TurnLeft);
        ASSERT_TRUE(sound->IsVoiceLoaded(Voice::Forward));
        EXPECT_EQ(engine::AudioClip::Load("Sound/Voice/eg/1010"), sound->VoiceSource(Voice::Forward)->Clip());
        EXPECT_EQ(engine::AudioClip::Load("Sound/Voice/ge/1011"), sound->VoiceSource(Voice::TurnLeft)->Clip());
        sound->PlayVoice(Voice::Forward);
        EXPECT_TRUE(sound->IsPlayingVoice(Voice::Forward));
        sound->RemoveVoice(Voice::Forward);
        sound->RemoveVoice(Voice::TurnLeft);
    }
    int warnings = 0;
    // Matches the whole text, so a second warning for the same clip would be counted and other
    // lines are not.
    for (const auto& line : engine::Log::Captured())
        warnings += line.level == engine::LogLevel::Warning && line.text == warning ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(engine::Log::Contains("failed to load voice!"));

    sound->LoadVoice("1012", Voice::TurnRight); // in no folder at all: the error, and no voice
    EXPECT_TRUE(engine::Log::Contains("failed to load voice! filename = 1012"));
    EXPECT_FALSE(sound->IsVoiceLoaded(Voice::TurnRight));
}

TEST_F(SoundManagerTest, VoiceLoadErrors) {
    UseVoiceFolder({"Sound/Voice/eg/13"});
    sound->PlayVoice(Voice::Goal); // nothing loaded: nothing happens
    EXPECT_FALSE(sound->IsPlayingVoice(Voice::Goal));

    engine::Log::ClearCaptured();
    // No folder has 99, so the English fallback fails too and the type stays empty.
    sound->LoadVoice("99", Voice::Goal);
    EXPECT_TRUE(engine::Log::Contains("failed to load voice! filename = 99"));
    EXPECT_FALSE(sound->IsVoiceLoaded(Voice::Goal));
    sound->PlayVoice(Voice::Goal);
    EXPECT_FALSE(sound->IsPlayingVoice(Voice::Goal));

    sound->LoadVoice("13", Voice::Goal);
    // The failed second load leaves the first voice in place, as the playback below shows.
    EXPECT_THROW(sound->LoadVoice("13", Voice::Goal), SoundManager::VoiceAlreadyLoadedError);
    sound->PlayVoice(static_cast<int>(Voice::Goal));
    EXPECT_TRUE(sound->IsPlayingVoice(Voice::Goal));
    sound->StopVoice(Voice::Goal);
    EXPECT_FALSE(sound->IsPlayingVoice(Voice::Goal));
    sound->PlayVoice(-1); // not a key: nothing
}

TEST(VoiceLoaderTest, FileNamesTakeTheCharacterOffset) {
    testing_support::HeadlessWorld hw;
    engine::SceneObject* data = hw.world().CreateObject("GameData");
    data->AddComponent<GameData>();
    auto& local = data->AddComponent<LocalData>();
    auto& loader = hw.world().CreateObject("loader")->AddComponent<VoiceLoader>();
    struct Case {
        const char* file;
        GameDefine::CharacterID character;
        bool fromLevel;
        int level;
        const char* expected; // nullptr: a format error
    };
    using C = GameDefine::CharacterID;
    // Levels 3 and 9 add 1000 and 2000, so "10" becomes 1010 or 2010, and Male0 adds 2000 to make
    // 2017. With no character and no level the name is left unparsed, so "x1" passes through. Once
    // an offset applies, the name has to be a whole number, and "1x" or an empty name throws.
    for (const Case& c : {Case{"10", C::None, true, 3, "1010"}, Case{"10", C::None, true, 9, "2010"},
                          Case{"17", C::Male0, false, 1, "2017"}, Case{"11", C::None, false, 9, "11"},
                          Case{"x1", C::None, false, 1, "x1"}, Case{"1x", C::None, true, 1, nullptr},
                          Case{"", C::Female0, false, 1, nullptr}}) {
        loader.m_voiceToLoad = {{c.file, Voice::Forward, c.character}};
        loader.m_isSetCharaIDFromLevel = c.fromLevel;
        // Set in every case, but it counts only with fromLevel: "11" keeps its name at level 9.
        local.SelectedLevel = c.level;
        if (c.expected)
            EXPECT_EQ(loader.GetFileName(0), c.expected) << c.file;
        else
            EXPECT_THROW(loader.GetFileName(0), FormatError) << c.file;
    }
}

TEST_F(SoundManagerTest, ALoaderLoadsAfterStartUpAndItsSceneRemovesTheVoicesAgain) {
    UseVoiceFolder({"Sound/Voice/eg/1010", "Sound/Voice/eg/1011", "Sound/Voice/eg/100"});
    local->Language = GameDefine::Languages::English;
    // Level 2 adds 1000, so "10" and "11" ask for 1010 and 1011. The folder has no plain 10 or 11,
    // so a missing offset would show up as a failed load.
    local->SelectedLevel = 2;
    auto* keep = hw.world().CreateObject("stays");
    auto& stays = keep->AddComponent<VoiceLoader>();
    // Keeps "100" as it stands; with the level's offset it would be looked for as 1100.
    stays.m_isSetCharaIDFromLevel = false;
    stays.m_voiceToLoad = {{"100", Voice::Count_1, {}}};
    auto* scene = hw.world().CreateObject("scene voices");
    auto& removes = scene->AddComponent<VoiceLoader>();
    removes.m_isRemoveVoiceOnDestroy = true;
    removes.m_voiceToLoad = {{"10", Voice::Forward, {}}, {"11", Voice::TurnLeft, {}}};
    // Adding the component loads nothing yet; that waits for the step.
    EXPECT_FALSE(sound->IsVoiceLoaded(Voice::Forward));
    hw.Step(1);
    EXPECT_TRUE(sound->IsVoiceLoaded(Voice::Forward));
    EXPECT_TRUE(sound->IsVoiceLoaded(Voice::TurnLeft));
    EXPECT_TRUE(sound->IsVoiceLoaded(Voice::Count_1));
    EXPECT_FALSE(keep->GetComponent<VoiceLoader>()); // done: removed itself, its voice stays
    // This loader has to stay, because its own destruction is what removes the voices.
    EXPECT_TRUE(scene->GetComponent<VoiceLoader>());

    // Held weakly, so the check at the end can tell whether removing the voice let the clip go.
    std::weak_ptr<const engine::AudioClip> clip = sound->VoiceSource(Voice::Forward)->Clip();
    hw.world().Destroy(scene);
    hw.Step(1);
    EXPECT_FALSE(sound->IsVoiceLoaded(Voice::Forward));
    EXPECT_FALSE(sound->IsVoiceLoaded(Voice::TurnLeft));
    EXPECT_TRUE(sound->IsVoiceLoaded(Voice::Count_1));
    EXPECT_TRUE(clip.expired()); // released from memory
}

TEST_F(SoundManagerTest, AVoiceIsHeardOnlyWhileItIsSaidToPlay) {
    // The real generated clip, through the manager, captured from the mix.
    engine::Resources::ResetSearchPaths();
    local->Language = GameDefine::Languages::English;
    sound->LoadVoice("1013", Voice::Goal);
    ASSERT_TRUE(sound->IsVoiceLoaded(Voice::Goal));
    auto& audio = engine::AudioSystem::Of(hw.world());
    ASSERT_TRUE(audio.StartCapture(voices.path() / "mix.wav"));
    std::vector<bool> playing;
    hw.Step(6);
    // Entries for the six silent steps, so that index f in playing matches captured frame f.
    for (int i = 0; i < 6; ++i) playing.push_back(false);
    sound->PlayVoice(Voice::Goal);
    for (int i = 0; i < 120; ++i) {
        // Read before the step, as it describes the sound that this step is about to mix.
        playing.push_back(sound->IsPlayingVoice(Voice::Goal));
        hw.Step(1);
    }
    audio.StopCapture();
    std::string error;
    auto mix = engine::AudioClip::Decode(voices.path() / "mix.wav", error);
    ASSERT_TRUE(mix) << error;
    const int64_t perFrame = engine::AudioClip::MIX_RATE / 60;
    float heard = 0;
    int playedFrames = 0;
    for (size_t f = 0; f < playing.size(); ++f) {
        // Frame f covers the samples from f * perFrame up to, but not including, (f + 1) *
        // perFrame.
        float peak = audio_test::Peak(*mix, static_cast<int64_t>(f) * perFrame, static_cast<int64_t>(f + 1) * perFrame);
        if (playing[f]) {
            heard = std::max(heard, peak);
            ++playedFrames;
        } else {
            // Compared with exactly zero, so even a faint tail after the reported end fails.
            EXPECT_EQ(peak, 0.0f) << "sound in frame " << f << " while the voice is not playing";
        }
    }
    // More than a third of a second must have played, so an empty run of frames can't pass.
    EXPECT_GT(playedFrames, 20);
    EXPECT_LT(playedFrames, 119); // it ended within the two seconds
    EXPECT_GT(heard, 0.1f);
}

} // namespace
