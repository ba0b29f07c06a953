#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> frames) : m_name(std::move(name)), m_samples(std::move(frames)) {
    m_samples.resize(m_samples.size() - m_samples.size() % MIX_CHANNELS);
}

namespace {

// Linear resampling of interleaved stereo; clips are short and made for this rate in the first
// place, so anything finer would not be heard.
std::vector<float> Resample(std::vector<float> in, int fromRate) {
    if (fromRate == AudioClip::MIX_RATE || in.empty()) return in;
    const int64_t inFrames = static_cast<int64_t>(in.size()) / 2;
    const double step = static_cast<double>(fromRate) / AudioClip::MIX_RATE;
    const auto outFrames = static_cast<int64_t>(std::floor(static_cast<double>(inFrames - 1) / step)) + 1;
    std::vector<float> out(static_cast<size_t>(outFrames) * 2);
    float* o = out.data();
    for (int64_t i = 0; i < outFrames; ++i, o += 2) {
        double src = static_cast<double>(i) * step;
        auto a = static_cast<int64_t>(src);
        int64_t b = std::min(a + 1, inFrames - 1);
        auto t = static_cast<float>(src - static_cast<double>(a));
        const float* fa = in.data() + a * 2;
        const float* fb = in.data() + b * 2;
        o[0] = fa[0] * (1 - t) + fb[0] * t;
        o[1] = fa[1] * (1 - t) + fb[1] * t;
    }
    return out;
}

// The bytes of a clip in memory, read by libsndfile through its virtual I/O.
struct MemoryFile {
    std::span<const uint8_t> bytes;
    sf_count_t position = 0;

    static MemoryFile& Of(void* user) { return *static_cast<MemoryFile*>(user); }
    static sf_count_t Length(void* user) { return static_cast<sf_count_t>(Of(user).bytes.size()); }
    static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
        MemoryFile& m = Of(user);
        const sf_count_t size = Length(user);
        sf_count_t base = whence == SEEK_CUR ? m.position : whence == SEEK_END ? size : 0;
        // libsndfile seeks relative to what it has read; a damaged header may ask for any offset.
        if (offset > size - base || offset < -base) return -1;
        m.position = base + offset;
        return m.position;
    }
    static sf_count_t Read(void* out, sf_count_t count, void* user) {
        MemoryFile& m = Of(user);
        const sf_count_t left = static_cast<sf_count_t>(m.bytes.size()) - m.position;
        const sf_count_t n = count < left ? count : left;
        if (n <= 0) return 0;
        std::memcpy(out, m.bytes.data() + m.position, static_cast<size_t>(n));
        m.position += n;
        return n;
    }
    static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t Tell(void* user) { return Of(user).position; }
};

constexpr size_t kBlockSamples = 4096;

// Reads an opened clip to the end and closes it.
std::shared_ptr<const AudioClip> DecodeOpened(SNDFILE* sf, const SF_INFO& info, std::string name, std::string& outError) {
    if (info.channels < 1 || info.samplerate < 1000 || info.samplerate > 384000 || info.frames < 0) {
        sf_close(sf);
        outError = "unsupported format";
        return nullptr;
    }
    // MPEG audio has no file header: libsndfile takes any bytes with a frame sync in them for it
    // (a dozen damaged bytes would play as noise, and its decoder prints notes on the terminal).
    // Clips are WAV, Ogg or FLAC files, each with a header that says what it holds.
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) {
        sf_close(sf);
        outError = "headerless MPEG audio, not a WAV, Ogg or FLAC clip";
        return nullptr;
    }
    // A block at a time until the data ends: the frame count of a damaged header may promise far
    // more than the file holds (billions of frames in a few hundred bytes), so it sizes nothing.
    // The block holds about kBlockSamples samples whatever the channel count (up to 1,024 channels),
    // and is not cleared: libsndfile fills what it returns.
    const auto channels = static_cast<size_t>(info.channels);
    const size_t blockFrames = std::max<size_t>(1, kBlockSamples / channels);
    const std::unique_ptr<float[]> block(new float[blockFrames * channels]);
    std::vector<float> stereo;
    for (sf_count_t got; (got = sf_readf_float(sf, block.get(), static_cast<sf_count_t>(blockFrames))) > 0;) {
        // To stereo: mono is doubled, more channels keep the first two.
        const auto frames = static_cast<size_t>(got);
        const size_t start = stereo.size();
        stereo.resize(start + frames * 2);
        float* out = stereo.data() + start;
        const float* in = block.get();
        const size_t right = channels > 1 ? 1 : 0;
        for (size_t i = 0; i < frames; ++i, in += channels, out += 2) {
            out[0] = in[0];
            out[1] = in[right];
        }
    }
    sf_close(sf);
    if (stereo.empty() && info.frames > 0) {
        outError = "no audio data could be read";
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), Resample(std::move(stereo), info.samplerate));
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Decode(const std::filesystem::path& file, std::string& outError) {
    SF_INFO info{};
    SNDFILE* sf = sf_open(file.string().c_str(), SFM_READ, &info);
    if (!sf) {
        outError = sf_strerror(nullptr);
        return nullptr;
    }
    return DecodeOpened(sf, info, file.stem().string(), outError);
}

std::shared_ptr<const AudioClip> AudioClip::DecodeMemory(std::span<const uint8_t> bytes, std::string name,
                                                         std::string& outError) {
    SF_VIRTUAL_IO io{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, &MemoryFile::Write, &MemoryFile::Tell};
    MemoryFile memory{bytes};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!sf) {
        outError = sf_strerror(nullptr);
        return nullptr;
    }
    return DecodeOpened(sf, info, std::move(name), outError);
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

bool WavWriter::Open(const std::filesystem::path& file, std::string& outError) {
    Close();
    SF_INFO info{};
    info.samplerate = AudioClip::MIX_RATE;
    info.channels = AudioClip::MIX_CHANNELS;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* sf = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!sf) {
        outError = sf_strerror(nullptr);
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
