#pragma once
// An audio clip: sound decoded once (WAV, OGG or FLAC through libsndfile) into the mixer's format,
// interleaved stereo float at MIX_RATE. Clips are shared: players hold them, the resource store
// caches them under "audio:" + resource path, so Resources::Release and UnloadUnused apply to them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int MIX_RATE = 48000;
    static constexpr int MIX_CHANNELS = 2;

    AudioClip(std::string name, std::vector<float> frames);

    const std::string& Name() const { return m_name; }
    // Interleaved left/right samples.
    const std::vector<float>& Samples() const { return m_samples; }
    int64_t FrameCount() const { return static_cast<int64_t>(m_samples.size()) / MIX_CHANNELS; }
    double Length() const { return static_cast<double>(FrameCount()) / MIX_RATE; }

    // Decodes a file; on failure returns nullptr and says why in `outError`.
    static std::shared_ptr<const AudioClip> Decode(const std::filesystem::path& file, std::string& outError);
    // The same from the bytes of a whole file in memory; `name` becomes the clip's name.
    static std::shared_ptr<const AudioClip> DecodeMemory(std::span<const uint8_t> bytes, std::string name,
                                                         std::string& outError);
    // A clip by resource path without extension ("Sound/Voice/eg/1010"), cached. nullptr when there is
    // no such clip (nothing is logged) or it cannot be decoded (an error line is logged).
    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);
    // The cache key of a resource path.
    static std::string CacheKey(std::string_view resourcePath) { return "audio:" + std::string(resourcePath); }

private:
    std::string m_name;
    std::vector<float> m_samples;
};

// Writes interleaved stereo float frames at MIX_RATE to a 32-bit float WAV file, a block at a time.
class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool Open(const std::filesystem::path& file, std::string& outError);
    void Write(const float* interleaved, int64_t frames);
    void Close();
    bool IsOpen() const { return m_file != nullptr; }

private:
    void* m_file = nullptr; // SNDFILE*
};

} // namespace engine
