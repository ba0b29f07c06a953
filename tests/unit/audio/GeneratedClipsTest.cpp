// The clips made at build time: every voice a scene can ask for, every theme and effect exists,
// is audible, does not clip, and the loops join without a seam.
#include "AudioTestUtil.h"

#include "engine/audio/AudioClip.h"
#include "scenes/SceneConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>

namespace {

constexpr double kPeakLimitDb = -1.0;
constexpr double kSilentBelowDb = -40.0;

constexpr const char* kVoiceFolders[] = {"Sound/Voice/jp/", "Sound/Voice/eg/", "Sound/Voice/ge/", "Sound/Voice/fr/",
                                         "Sound/Voice/cn/"};

// Every clip path the scenes' voice loaders can form, in every language's voice folder.
std::set<std::string> VoicePaths() {
    std::set<std::string> out;
    for (const char* folder : kVoiceFolders) {
        for (const auto& e : scenes::config::kRouteVoices)
            for (int character : {1000, 2000}) out.insert(folder + std::to_string(std::stoi(e.FileName) + character));
        for (const auto* list : {&scenes::config::kGameVoices, &scenes::config::kLoadingVoices})
            for (const auto& e : *list) out.insert(folder + e.FileName);
    }
    return out;
}

void ExpectAudibleAndClean(const std::string& path) {
    auto clip = engine::AudioClip::Load(path);
    ASSERT_TRUE(clip) << path << " is missing";
    ASSERT_GT(clip->FrameCount(), 0) << path;
    float peak = 0;
    for (float v : clip->Samples()) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(audio_test::Db(peak), kPeakLimitDb) << path << " clips";
    EXPECT_GT(audio_test::Db(audio_test::Rms(clip->Samples())), kSilentBelowDb) << path << " is silent";
}

TEST(GeneratedClipsTest, EveryVoiceASceneCanAskForExistsIsAudibleAndDoesNotClip) {
    const auto paths = VoicePaths();
    EXPECT_EQ(paths.size(), std::size(kVoiceFolders) * (8 * 2 + 14 + 7)); // no two entries share a file
    for (const auto& p : paths) ExpectAudibleAndClean(p);
}

TEST(GeneratedClipsTest, MusicAndEffectsAreAudibleCleanAndOfComparableLoudness) {
    std::vector<double> loudness;
    for (const auto* list : {&scenes::config::kBgmClips, &scenes::config::kSEClips})
        for (const char* p : *list) {
            ExpectAudibleAndClean(p);
            auto clip = engine::AudioClip::Load(p);
            if (clip) loudness.push_back(audio_test::Db(audio_test::Rms(clip->Samples())));
        }
    ASSERT_FALSE(loudness.empty());
    auto [lo, hi] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LT(*hi - *lo, 6.0) << "loudness ranges from " << *lo << " to " << *hi << " dBFS";
}

TEST(GeneratedClipsTest, LoopsJoinWithoutASeam) {
    std::vector<std::string> loops(scenes::config::kBgmClips.begin(), scenes::config::kBgmClips.end());
    loops.push_back(scenes::config::kSEClips[static_cast<size_t>(game::SoundManager::SEType::SE_FILL)]);
    for (const auto& p : loops) {
        auto clip = engine::AudioClip::Load(p);
        ASSERT_TRUE(clip) << p;
        const auto& s = clip->Samples();
        // The step from the last frame to the first must look like any other step in the clip.
        std::vector<float> steps;
        for (size_t i = 2; i < s.size(); i += 2) steps.push_back(std::fabs(s[i] - s[i - 2]));
        std::sort(steps.begin(), steps.end());
        const float typical = steps[steps.size() * 99 / 100];
        for (int c = 0; c < 2; ++c)
            EXPECT_LE(std::fabs(s[static_cast<size_t>(c)] - s[s.size() - 2 + static_cast<size_t>(c)]), typical) << p;
    }
}

} // namespace
