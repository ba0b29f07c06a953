// Mixing cost: one second of 48 kHz stereo with 16 players sounding at once, in device-sized
// blocks, with every player's volume changing each block (the worst case: fades everywhere).
#include "engine/audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

std::shared_ptr<const engine::AudioClip> Noise(double seconds, uint32_t seed) {
    std::vector<float> s(static_cast<size_t>(seconds * engine::AudioClip::MIX_RATE) * 2);
    for (auto& v : s) {
        seed = seed * 1664525u + 1013904223u;
        v = static_cast<float>(seed >> 8) / 16777216.0f * 0.1f - 0.05f;
    }
    return std::make_shared<engine::AudioClip>("noise", std::move(s));
}

void BM_MixOneSecond(benchmark::State& state) {
    const int players = static_cast<int>(state.range(0));
    engine::Mixer mixer;
    std::vector<int> channels;
    for (int i = 0; i < players; ++i) {
        int ch = mixer.Acquire();
        mixer.SetClip(ch, Noise(1.5 + 0.1 * i, 7u + static_cast<uint32_t>(i)));
        mixer.SetLoop(ch, true);
        mixer.Play(ch);
        channels.push_back(ch);
    }
    constexpr int kBlock = 512;
    std::vector<float> out(kBlock * 2);
    const int blocks = engine::AudioClip::MIX_RATE / kBlock;
    float vol = 0;
    for (auto _ : state) {
        for (int b = 0; b < blocks; ++b) {
            vol = vol > 1 ? 0 : vol + 0.01f;
            for (int ch : channels) mixer.SetVolume(ch, vol);
            mixer.Mix(out.data(), kBlock);
        }
        benchmark::DoNotOptimize(out.data());
    }
    // Seconds of audio per second of CPU: the share of one core is 1 / this.
    state.counters["audio_s_per_cpu_s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

} // namespace
