/*
 * Measures and scales float sample buffers, and converts between them and 16-bit PCM WAV files.
 * Normalise takes its gain from Measure and changes the buffer in place, so it has to run before
 * WriteWav, which clamps whatever still exceeds full scale. WriteWav emits a fixed header at RATE,
 * while ReadWavMono walks the chunks it finds and reports the file's own rate without resampling.
 * Both directions assemble little-endian values byte by byte, independent of the host's byte
 * order.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace soundgen {

Level Measure(const std::vector<float>& samples) {
    double peak = 0, sum = 0;
    for (float v : samples) {
        peak = std::max(peak, static_cast<double>(std::fabs(v)));
        sum += static_cast<double>(v) * v;
    }
    double rms = samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
    // Zero has no logarithm, so silence and empty buffers report -200 dB; an amplitude of 0.5
    // gives about -6 dB.
    auto db = [](double x) { return x > 0 ? 20 * std::log10(x) : -200.0; };
    return {db(peak), db(rms)};
}

void Normalise(std::vector<float>& samples, double rmsDb, double peakDb) {
    Level l = Measure(samples);
    // Silence measures -200 dB, and the gain worked out from it would be enormous.
    if (l.peakDb < -150) return;
    // The smaller gain wins: with targets -20 and -3, a clip at -30 RMS and -6 peak could take +10
    // or +3 dB, so it gets +3 and ends at -27 RMS.
    double gainDb = std::min(rmsDb - l.rmsDb, peakDb - l.peakDb);
    auto g = static_cast<float>(std::pow(10.0, gainDb / 20));
    for (float& v : samples) v *= g;
}

namespace {
void Put16(std::ofstream& o, uint16_t v) { o.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8)); }
void Put32(std::ofstream& o, uint32_t v) {
    Put16(o, static_cast<uint16_t>(v & 0xffff));
    Put16(o, static_cast<uint16_t>(v >> 16));
}
// The top byte is widened to unsigned first, so shifting it by 24 cannot reach an int's sign bit.
uint32_t Get32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Get16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
} // namespace

void WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int channels) {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path tmp = file.string() + ".tmp";
    {
        std::ofstream o(tmp, std::ios::binary | std::ios::trunc);
        if (!o) throw std::runtime_error("cannot write " + tmp.string());
        const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
        o.write("RIFF", 4);
        // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8
        // for the data header make 36.
        Put32(o, 36 + dataBytes);
        o.write("WAVEfmt ", 8);
        Put32(o, 16);
        Put16(o, 1);
        Put16(o, static_cast<uint16_t>(channels));
        Put32(o, RATE);
        Put32(o, static_cast<uint32_t>(RATE * channels * 2));
        Put16(o, static_cast<uint16_t>(channels * 2));
        Put16(o, 16);
        o.write("data", 4);
        Put32(o, dataBytes);
        for (float v : samples) {
            // Clamping first keeps the result within -32767 to 32767, so the narrowing to 16 bits
            // cannot wrap.
            auto q = static_cast<int32_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
            Put16(o, static_cast<uint16_t>(static_cast<int16_t>(q)));
        }
        if (!o) throw std::runtime_error("cannot write " + tmp.string());
    }
    std::filesystem::rename(tmp, file); // a half-written clip never takes the real name
}

bool ReadWavMono(const std::filesystem::path& file, std::vector<float>& out, int& rate, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return false;
    }
    int channels = 0, bits = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t size = Get32(&b[pos + 4]);
        const unsigned char* body = &b[pos + 8];
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && pos + 8 + 16 <= b.size()) {
            channels = Get16(body + 2);
            rate = static_cast<int>(Get32(body + 4));
            bits = Get16(body + 14);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            // Channels stay 0 until a fmt chunk is seen, so data arriving before it is rejected
            // here too.
            if (channels < 1 || bits != 16) {
                error = "expected 16-bit PCM";
                return false;
            }
            // A streamed file may leave the size unset: take what is there.
            size_t avail = b.size() - (pos + 8);
            size_t bytes = std::min<size_t>(size, avail);
            // Division drops an incomplete last frame: 7 bytes of stereo give one frame.
            size_t frames = bytes / static_cast<size_t>(2 * channels);
            out.assign(frames, 0.0f);
            for (size_t i = 0; i < frames; ++i) {
                // The stride spans a whole frame, so only the first channel is kept, not a mix.
                auto v = static_cast<int16_t>(Get16(body + i * 2 * static_cast<size_t>(channels)));
                out[i] = static_cast<float>(v) / 32768.0f;
            }
            return true;
        }
        // Chunks are padded to even length: a size of 5 advances 14 bytes.
        pos += 8 + size + (size & 1);
    }
    error = "no audio data";
    return false;
}

} // namespace soundgen
