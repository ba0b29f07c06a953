// The audio module: decoding, players on the virtual clock, capture, releasing clips, no device.
#include "AudioTestUtil.h"
#include "TestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/resources/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <fstream>
#include <iterator>
#include <span>

using namespace engine;
using audio_test::Peak;
using audio_test::Tone;

namespace {

// Tests decoding, mixing and playback of clips with no need for sound hardware. The fixture steps
// a headless world in 1/60 s frames, so positions and ends can be checked to the frame. Clips are
// tones made in memory or small files written to a temporary folder, and captured output is
// decoded again and measured with Peak. The mixer tests skip the world and drive Mixer directly,
// in the order Acquire, SetClip, Play, Mix. Resource search paths and log capture are
// process-wide, so the tests that change them put them back at their end.
constexpr int64_t kFramesPerStep = AudioClip::MIX_RATE / 60; // the headless clock's 60 fps

class AudioEngineTest : public ::testing::Test {
protected:
    testing_support::HeadlessWorld hw;
    // Returns a stopped player. The world owns the component, so the reference holds only until
    // its object is destroyed.
    AudioSource& NewPlayer(std::shared_ptr<const AudioClip> clip) {
        auto& p = hw.world().CreateObject("player")->AddComponent<AudioSource>();
        p.SetClip(std::move(clip));
        return p;
    }
};

TEST(AudioClipTest, DecodesAnyRateAndChannelCountToTheMixFormat) {
    testing_support::TempDir dir;
    // A 22.05 kHz 16-bit mono file, as the speech synthesiser writes it.
    const auto path = dir.path() / "mono.wav";
    {
        // The stream lives in its own block so that it is flushed and closed before Decode opens
        // the file.
        std::ofstream o(path, std::ios::binary);
        const uint32_t rate = 22050, frames = 22050; // one second
        auto u32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
        // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the
        // data header make 36, plus 2 bytes per mono frame, here 36 + 44100. The fields after the
        // 16 are PCM, one channel and the rate. The integers go out in host byte order, so this
        // needs a little-endian machine.
        o.write("RIFF", 4); u32(36 + frames * 2); o.write("WAVEfmt ", 8); u32(16); u16(1); u16(1); u32(rate);
        u32(rate * 2); u16(2); u16(16); o.write("data", 4); u32(frames * 2);
        for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(16000 * std::sin(i * 0.1))));
    }
    std::string error;
    auto clip = AudioClip::Decode(path, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->Length(), 1.0, 1e-3);
    // Samples are interleaved, so 200 and 201 are the left and right of frame 100.
    EXPECT_EQ(clip->Samples()[200], clip->Samples()[201]); // mono is doubled into both sides
    EXPECT_NEAR(Peak(*clip, 0, clip->FrameCount()), 16000 / 32768.0, 0.01);
}

TEST(AudioClipTest, BytesInMemoryDecodeLikeTheFileTheyCameFrom) {
    testing_support::TempDir dir;
    const auto path = dir.path() / "tone.wav";
    std::string error;
    {
        WavWriter w;
        ASSERT_TRUE(w.Open(path, error)) << error;
        const auto tone = Tone(0.25);
        w.Write(tone->Samples().data(), tone->FrameCount());
    }
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fromFile = AudioClip::Decode(path, error);
    auto fromMemory = AudioClip::DecodeMemory(bytes, "tone", error);
    ASSERT_TRUE(fromFile && fromMemory) << error;
    EXPECT_EQ(fromMemory->Name(), "tone");
    EXPECT_EQ(fromMemory->Samples(), fromFile->Samples());

    // 0 is empty input, 12 ends right after the WAVE tag, and 40 stops inside the headers, as a
    // plain WAV has 44 bytes before its first sample.
    for (size_t keep : {size_t{0}, size_t{12}, size_t{40}}) {
        // Cleared on each pass, so a message found below was written by this cut.
        error.clear();
        EXPECT_FALSE(AudioClip::DecodeMemory(std::span(bytes).first(keep), "cut", error)) << keep;
        EXPECT_FALSE(error.empty()) << keep;
    }
}

TEST(AudioClipTest, ADamagedFileIsAClearErrorAndAMissingOneIsNothing) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "Broken.wav") << "RIFF-not-really-audio";
    std::string error;
    EXPECT_FALSE(AudioClip::Decode(dir.path() / "Broken.wav", error));
    EXPECT_FALSE(error.empty());

    Log::StartCapture();
    Resources::SetSearchPaths({dir.path()});
    // Load takes a bare name and reports through the log, where Decode takes a path and fills the
    // error string.
    EXPECT_FALSE(AudioClip::Load("Broken"));
    EXPECT_TRUE(Log::Contains("could not be decoded"));
    EXPECT_FALSE(AudioClip::Load("Nowhere"));
    Resources::ResetSearchPaths();
    Log::StopCapture();
}

TEST(AudioClipTest, BytesWithoutAClipHeaderAreRefusedNotPlayedAsMpegFrames) {
    // Twelve damaged bytes with an MPEG frame sync in them: libsndfile would make 384 frames of it.
    const std::vector<uint8_t> bytes = {0xFF, 0xFF, 0x00, 0x01, 0x00, 0x89, 0x94, 0x72, 0xFF, 0xFF, 0x00, 0x01};
    std::string error;
    EXPECT_FALSE(AudioClip::DecodeMemory(bytes, "noise", error));
    EXPECT_THAT(error, testing::HasSubstr("headerless MPEG audio"));
}

TEST_F(AudioEngineTest, AOneShotPlaysForExactlyItsLengthOfGameTime) {
    auto& p = NewPlayer(Tone(0.5)); // 30 frames at 60 fps
    p.Play();
    // 29 steps reach 0.483 s of the 0.5 s clip; the 30th ends it, and the position goes back to 0.
    hw.Step(29);
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_NEAR(p.Time(), 29.0 / 60, 1e-4);
    hw.Step(1);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_EQ(p.Time(), 0);
}

TEST_F(AudioEngineTest, ALoopKeepsPlayingAndWrapsAround) {
    auto& p = NewPlayer(Tone(0.5));
    p.SetLoop(true);
    p.Play();
    // 45 steps are 0.75 s, which is one pass of 0.5 s and 0.25 s into the second.
    hw.Step(45);
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_NEAR(p.Time(), 0.25, 1e-4);
    p.SetLoop(false); // ends after the present pass
    // The pass has 0.25 s or 15 steps left, so 14 steps leave it sounding and one more ends it.
    hw.Step(14);
    EXPECT_TRUE(p.IsPlaying());
    hw.Step(1);
    EXPECT_FALSE(p.IsPlaying());
}

TEST_F(AudioEngineTest, CaptureHearsASoundExactlyWhileItPlays) {
    testing_support::TempDir dir;
    AudioSystem& audio = AudioSystem::Of(hw.world());
    auto& p = NewPlayer(Tone(0.5, 440, 0.5f));
    p.SetVolume(0.5f);
    // Capture starts before the player does, which puts 10 steps of silence at the head of the
    // recording.
    ASSERT_TRUE(audio.StartCapture(dir.path() / "mix.wav"));
    hw.Step(10);
    p.Play();
    // The tone fills 30 of these 50 steps; the last 20 must be silent again.
    hw.Step(50);
    audio.StopCapture();

    std::string error;
    auto mix = AudioClip::Decode(dir.path() / "mix.wav", error);
    ASSERT_TRUE(mix) << error;
    ASSERT_EQ(mix->FrameCount(), 60 * kFramesPerStep);
    const int64_t on = 10 * kFramesPerStep, off = on + AudioClip::MIX_RATE / 2;
    EXPECT_EQ(Peak(*mix, 0, on), 0.0f);
    // The tone's amplitude of 0.5 at volume 0.5 gives a peak of 0.25.
    EXPECT_NEAR(Peak(*mix, on, off), 0.25f, 0.01f);
    EXPECT_EQ(Peak(*mix, off, mix->FrameCount()), 0.0f);
}

TEST_F(AudioEngineTest, AFadeInStartsSilentAndVolumeChangesAreRamped) {
    testing_support::TempDir dir;
    AudioSystem& audio = AudioSystem::Of(hw.world());
    auto& p = NewPlayer(Tone(1.0, 440, 0.5f));
    ASSERT_TRUE(audio.StartCapture(dir.path() / "mix.wav"));
    p.Play();
    p.SetVolume(0); // the start of a fade-in: not a blip at the old volume
    hw.Step(1);
    p.SetVolume(1);
    // The first of these steps holds the ramp from 0 to 1, the second runs at full volume.
    hw.Step(2);
    audio.StopCapture();
    std::string error;
    auto mix = AudioClip::Decode(dir.path() / "mix.wav", error);
    ASSERT_TRUE(mix) << error;
    EXPECT_EQ(Peak(*mix, 0, kFramesPerStep), 0.0f);
    // The step up to full volume is spread over the next frame rather than a jump.
    EXPECT_LT(Peak(*mix, kFramesPerStep, kFramesPerStep + 100), 0.1f);
    // The third captured step lies past the ramp, so the tone has its whole amplitude of 0.5.
    EXPECT_NEAR(Peak(*mix, 2 * kFramesPerStep, 3 * kFramesPerStep), 0.5f, 0.01f);
}

TEST_F(AudioEngineTest, PlayersAreSummedAndLimited) {
    testing_support::TempDir dir;
    AudioSystem& audio = AudioSystem::Of(hw.world());
    std::vector<AudioSource*> players;
    for (int i = 0; i < 4; ++i) players.push_back(&NewPlayer(Tone(1.0, 440, 0.4f)));
    ASSERT_TRUE(audio.StartCapture(dir.path() / "mix.wav"));
    // All start before the same step, so the equal tones stay in phase and their peaks add up.
    for (auto* p : players) p->Play();
    hw.Step(6);
    audio.StopCapture();
    // Only 6 of each clip's 60 steps have passed, so all four still count as playing.
    EXPECT_EQ(audio.GetMixer()->PlayingCount(), 4);
    std::string error;
    auto mix = AudioClip::Decode(dir.path() / "mix.wav", error);
    ASSERT_TRUE(mix) << error;
    // 4 × 0.4 in phase would be 1.6: held at the limit, not clipped.
    EXPECT_LE(Peak(*mix, 0, mix->FrameCount()), Mixer::LIMIT + 1e-6f);
    // The lower bound shows that the sum is brought down to the limit and no further.
    EXPECT_GT(Peak(*mix, 0, mix->FrameCount()), Mixer::LIMIT - 0.01f);
}

TEST_F(AudioEngineTest, DestroyingAPlayerSilencesItAndUnusedClipsCanBeReleased) {
    testing_support::TempDir dir;
    {
        // A real file through the resource store, so the clip is cached.
        WavWriter w;
        std::string error;
        ASSERT_TRUE(w.Open(dir.path() / "Beep.wav", error)) << error;
        std::vector<float> s(4800 * 2, 0.3f);
        w.Write(s.data(), 4800);
    }
    Resources::SetSearchPaths({dir.path()});
    auto clip = AudioClip::Load("Beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(AudioClip::Load("Beep"), clip); // cached
    // A weak pointer shows when the clip is freed without keeping it alive.
    std::weak_ptr<const AudioClip> watch = clip;
    auto& p = NewPlayer(clip);
    // Drops the test's own reference. Otherwise the clip would still be in use when UnloadUnused
    // runs, and could never expire.
    clip.reset();
    p.Play();
    auto* mixer = AudioSystem::Of(hw.world()).GetMixer().get();
    EXPECT_EQ(mixer->PlayingCount(), 1);
    hw.world().Destroy(&p.gameObject());
    hw.Step(1);
    EXPECT_EQ(mixer->PlayingCount(), 0);
    // The player has to be gone first, since a clip it still held would count as used.
    Resources::UnloadUnused();
    EXPECT_TRUE(watch.expired());
    Resources::ResetSearchPaths();
}

TEST(MixerTest, EachSideOfAStereoClipReachesOnlyItsOwnChannel) {
    struct Case {
        const char* name;
        float left, right;
    };
    // The silent side is passed as 0, which Tone keeps; only a negative right level makes it copy
    // the left one.
    for (const Case& c : {Case{"left only", 0.5f, 0.0f}, Case{"right only", 0.0f, 0.5f}}) {
        Mixer mixer;
        const int ch = mixer.Acquire();
        mixer.SetClip(ch, Tone(0.1, 440, c.left, c.right));
        mixer.Play(ch);
        std::vector<float> block(1024 * 2);
        mixer.Mix(block.data(), 1024);
        EXPECT_NEAR(audio_test::Peak(block, 0, 1024, 0), c.left, 0.01f) << c.name;
        EXPECT_NEAR(audio_test::Peak(block, 0, 1024, 1), c.right, 0.01f) << c.name;
    }
}

TEST(MixerTest, TheDeviceThreadMixesWhileTheGameChangesPlayers) {
    // The device's callback runs on its own thread; the game adds, changes and drops players meanwhile.
    Mixer mixer;
    std::atomic<bool> stop{false};
    std::atomic<float> loudest{0};
    std::thread device([&] {
        std::vector<float> block(512 * 2);
        while (!stop) {
            mixer.Mix(block.data(), 512);
            // Only this thread writes loudest, so a separate load and store lose no update. It is
            // atomic because the main thread polls it meanwhile.
            for (float v : block) loudest = std::max(loudest.load(), std::fabs(v));
        }
    });
    auto clip = Tone(0.05, 440, 0.6f);
    std::vector<int> channels;
    for (int round = 0; round < 2000; ++round) {
        int ch = mixer.Acquire();
        mixer.SetClip(ch, round % 3 ? clip : Tone(0.01, 660, 0.6f)); // some clips die with their channel
        mixer.SetLoop(ch, round % 2 == 0);
        // The volume cycles through 0.5, 0.625, 0.75, 0.875 and 1.
        mixer.SetVolume(ch, 0.5f + 0.5f * static_cast<float>(round % 5) / 4);
        mixer.Play(ch);
        channels.push_back(ch);
        // The 25th channel pushes out the oldest, so no more than 24 are kept between rounds while
        // acquiring and releasing go on throughout.
        if (channels.size() > 24) {
            mixer.Release(channels.front());
            channels.erase(channels.begin());
        }
    }
    // Looping players are still sounding: let the device thread hear them (it may not have run yet).
    for (int i = 0; i < 2000 && loudest.load() <= 0.1f; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Released while the device thread is still mixing, so that removal is exercised against a
    // running Mix too.
    for (int ch : channels) mixer.Release(ch);
    stop = true;
    // The thread uses mixer, stop and loudest by reference, so it must be joined before they go
    // out of scope.
    device.join();
    EXPECT_EQ(mixer.PlayingCount(), 0);
    EXPECT_GT(loudest.load(), 0.1f);
    EXPECT_LE(loudest.load(), Mixer::LIMIT + 1e-6f);
}

TEST(AudioSystemTest, NoSoundDeviceMeansOneWarningAndSilentPlayOnTheClock) {
    testing_support::ScopedEnv env;
    // SDL picks its audio backend from this variable, so a name it doesn't know makes opening the
    // device fail.
    env.Set("SDL_AUDIODRIVER", "no-such-driver");
    Log::StartCapture();
    // Drops lines captured earlier, so the count below covers this system alone.
    Log::ClearCaptured();
    {
        AudioSystem audio(CreateSdlAudioDevice());
        EXPECT_EQ(audio.OutputName(), NullAudioDevice().Name());
        int warnings = 0;
        for (const auto& l : Log::Captured())
            if (l.level == LogLevel::Warning && l.text.find("No sound device") != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, 1);
        // Still keeps time: a clip ends when its length has passed.
        auto& mixer = *audio.GetMixer();
        int ch = mixer.Acquire();
        mixer.SetClip(ch, Tone(0.1));
        mixer.Play(ch);
        // 0.099 s falls just short of the 0.1 s clip; the next call brings the total to 0.101 s
        // and ends it.
        audio.Advance(0.099);
        EXPECT_TRUE(mixer.IsPlaying(ch));
        audio.Advance(0.002);
        EXPECT_FALSE(mixer.IsPlaying(ch));
    }
    Log::StopCapture();
}

} // namespace
