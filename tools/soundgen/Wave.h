#pragma once
// Sample buffers and WAV files for the sound generator: 48 kHz, written as 16-bit PCM.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

constexpr int RATE = 48000;

// Interleaved stereo float.
struct Stereo {
    std::vector<float> s;
    explicit Stereo(size_t frames = 0) : s(frames * 2, 0.0f) {}
    size_t Frames() const { return s.size() / 2; }
    float& L(size_t i) { return s[i * 2]; }
    float& R(size_t i) { return s[i * 2 + 1]; }
};

struct Level {
    double peakDb;
    double rmsDb;
};
Level Measure(const std::vector<float>& samples);

// Scales to `rmsDb` RMS, then lower if needed so that the peak stays at or under `peakDb`.
void Normalise(std::vector<float>& samples, double rmsDb, double peakDb);

void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels);
// Reads a 16-bit PCM WAV (what espeak-ng writes) as mono float; false when it is not one.
bool ReadWavMono(const std::filesystem::path& file, std::vector<float>& out, int& rate, std::string& error);

} // namespace soundgen
