#pragma once
// Clips made in memory and measurements of captured audio, shared by the audio tests.
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <memory>
#include <vector>

namespace audio_test {

// A sine tone of `seconds` at `amp` on the left and `right` (default: the same) on the right,
// stereo at the mix rate.
inline std::shared_ptr<const engine::AudioClip> Tone(double seconds, double hz = 440, float amp = 0.5f,
                                                     float right = -1) {
    if (right < 0) right = amp;
    const auto frames = static_cast<size_t>(std::llround(seconds * engine::AudioClip::MIX_RATE));
    std::vector<float> s(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const auto wave = static_cast<float>(std::sin(6.283185307179586 * hz * static_cast<double>(i) / engine::AudioClip::MIX_RATE));
        s[i * 2] = amp * wave;
        s[i * 2 + 1] = right * wave;
    }
    return std::make_shared<engine::AudioClip>("tone", std::move(s));
}

// Peak of one channel (0 left, 1 right) of interleaved stereo samples over frames [from, to).
inline float Peak(const std::vector<float>& samples, int64_t from, int64_t to, int channel = 0) {
    float p = 0;
    const auto frames = static_cast<int64_t>(samples.size() / 2);
    for (int64_t i = std::max<int64_t>(0, from); i < std::min(to, frames); ++i)
        p = std::max(p, std::fabs(samples[static_cast<size_t>(i * 2 + channel)]));
    return p;
}

inline float Peak(const engine::AudioClip& clip, int64_t from, int64_t to, int channel = 0) {
    return Peak(clip.Samples(), from, to, channel);
}

inline double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

inline double Db(double x) { return x > 0 ? 20 * std::log10(x) : -200; }

} // namespace audio_test
