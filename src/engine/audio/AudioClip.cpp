#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> frames) : m_name(std::move(name)), m_samples(std::move(frames)) {
    m_samples.resize(m_samples.size() - m_samples.size() % MIX_CHANNELS);
}

namespace {

// Linear resampling of interleaved stereo; clips are short and made for this rate in the first
// place, so anything finer would not be heard.
std::vector<float> Resample(const std::vector<float>& in, int fromRate) {
    if (fromRate == AudioClip::MIX_RATE || in.empty()) return in;
    const int64_t inFrames = static_cast<int64_t>(in.size()) / 2;
    const double step = static_cast<double>(fromRate) / AudioClip::MIX_RATE;
    const auto outFrames = static_cast<int64_t>(std::floor(static_cast<double>(inFrames - 1) / step)) + 1;
    std::vector<float> out(static_cast<size_t>(outFrames) * 2);
    for (int64_t i = 0; i < outFrames; ++i) {
        double src = static_cast<double>(i) * step;
        auto a = static_cast<int64_t>(src);
        int64_t b = std::min(a + 1, inFrames - 1);
        auto t = static_cast<float>(src - static_cast<double>(a));
        for (int c = 0; c < 2; ++c)
            out[static_cast<size_t>(i * 2 + c)] = in[static_cast<size_t>(a * 2 + c)] * (1 - t) + in[static_cast<size_t>(b * 2 + c)] * t;
    }
    return out;
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Decode(const std::filesystem::path& file, std::string& error) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
    if (!sf) {
        error = sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels < 1 || info.samplerate < 1000 || info.samplerate > 384000 || info.frames < 0) {
        sf_close(sf);
        error = "unsupported format";
        return nullptr;
    }
    std::vector<float> raw(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
    sf_count_t got = sf_readf_float(sf, raw.data(), info.frames);
    sf_close(sf);
    if (got < 0) got = 0;
    if (got == 0 && info.frames > 0) {
        error = "no audio data could be read";
        return nullptr;
    }
    // To stereo: mono is doubled, more channels keep the first two.
    std::vector<float> stereo(static_cast<size_t>(got) * 2);
    for (sf_count_t i = 0; i < got; ++i) {
        const float* f = &raw[static_cast<size_t>(i * info.channels)];
        stereo[static_cast<size_t>(i * 2)] = f[0];
        stereo[static_cast<size_t>(i * 2 + 1)] = info.channels > 1 ? f[1] : f[0];
    }
    return std::make_shared<AudioClip>(file.stem().string(), Resample(stereo, info.samplerate));
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
    return Resources::LoadCached<const AudioClip>(CacheKey(resourcePath), [&]() -> std::shared_ptr<const AudioClip> {
        auto file = Resources::Resolve(resourcePath, {".wav", ".ogg", ".flac"});
        if (!file) return nullptr;
        std::string error;
        auto clip = Decode(*file, error);
        if (!clip) Log::Error("Audio clip \"{}\" could not be decoded ({}): {}", resourcePath, file->string(), error);
        return clip;
    });
}

WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::filesystem::path& file, std::string& error) {
    Close();
    SF_INFO info{};
    info.samplerate = AudioClip::MIX_RATE;
    info.channels = AudioClip::MIX_CHANNELS;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* sf = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!sf) {
        error = sf_strerror(nullptr);
        return false;
    }
    m_file = sf;
    return true;
}

void WavWriter::Write(const float* interleaved, int64_t frames) {
    if (m_file && frames > 0) sf_writef_float(static_cast<SNDFILE*>(m_file), interleaved, frames);
}

void WavWriter::Close() {
    if (m_file) sf_close(static_cast<SNDFILE*>(m_file));
    m_file = nullptr;
}

} // namespace engine
