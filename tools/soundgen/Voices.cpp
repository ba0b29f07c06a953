#include "Voices.h"

#include "Wave.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>

extern char** environ;

namespace soundgen {
namespace {

std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// The voice folders and the espeak-ng voice that speaks each. Mandarin uses the pinyin variant of
// the cmn voice: the plain one reads the dictionary's pinyin of many Hanzi as English letters.
struct Language {
    const char* folder;
    const char* espeakVoice;
    const char* wordsPerMinute;
};
constexpr Language kLanguages[] = {{"jp", "ja", "140"},
                                   {"eg", "en-us", "150"},
                                   {"ge", "de", "150"},
                                   {"fr", "fr-fr", "150"},
                                   {"cn", "cmn-latn-pinyin", "160"}};

const Language* FindLanguage(const std::string& folder) {
    for (const Language& l : kLanguages)
        if (folder == l.folder) return &l;
    return nullptr;
}

// A distinct female and male variant of the language's voice.
std::string EspeakVoice(const VoiceLine& l) {
    return std::string(FindLanguage(l.language)->espeakVoice) + (l.voice == "female" ? "+f3" : "+m3");
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs a program with an argument list (no shell, so no text in the table can become a command).
int Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Silence trimmed, resampled to the game's rate, short fades, a little air before and after.
std::vector<float> Finish(const std::vector<float>& in, int rate) {
    const float threshold = 0.01f;
    size_t a = 0, b = in.size();
    while (a < b && std::fabs(in[a]) < threshold) ++a;
    while (b > a && std::fabs(in[b - 1]) < threshold) --b;
    const size_t margin = static_cast<size_t>(rate) / 100; // keep 10 ms around the speech
    a = a > margin ? a - margin : 0;
    b = std::min(in.size(), b + margin);
    std::vector<float> speech(in.begin() + static_cast<long>(a), in.begin() + static_cast<long>(b));
    // Upsampling with a windowed-sinc interpolator keeps the voice clean of aliasing.
    const double step = static_cast<double>(rate) / RATE;
    const size_t outN = speech.empty() ? 0 : static_cast<size_t>(static_cast<double>(speech.size()) / step);
    std::vector<float> out;
    const size_t pad = RATE / 20; // 50 ms
    out.assign(pad, 0.0f);
    const int taps = 16;
    for (size_t i = 0; i < outN; ++i) {
        double x = static_cast<double>(i) * step;
        auto c = static_cast<long>(x);
        double acc = 0;
        for (long k = c - taps + 1; k <= c + taps; ++k) {
            if (k < 0 || k >= static_cast<long>(speech.size())) continue;
            double d = x - static_cast<double>(k);
            double sinc = std::fabs(d) < 1e-9 ? 1.0 : std::sin(M_PI * d) / (M_PI * d);
            double w = 0.5 + 0.5 * std::cos(M_PI * d / taps);
            acc += speech[static_cast<size_t>(k)] * sinc * w;
        }
        out.push_back(static_cast<float>(acc));
    }
    const size_t fade = RATE / 200; // 5 ms
    for (size_t i = 0; i < fade && i < outN; ++i) {
        float g = static_cast<float>(i) / fade;
        out[pad + i] *= g;
        out[pad + outN - 1 - i] *= g;
    }
    out.insert(out.end(), pad, 0.0f);
    return out;
}

} // namespace

std::vector<VoiceLine> ReadVoiceTable(const std::filesystem::path& table) {
    std::ifstream in(table);
    if (!in) throw std::runtime_error("cannot read the voice table " + table.string());
    std::vector<VoiceLine> out;
    std::set<std::pair<std::string, int>> seen;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find("//") != std::string::npos || Trim(line).empty()) continue;
        auto fail = [&](const std::string& why) {
            return std::runtime_error(table.string() + ":" + std::to_string(n) + ": " + why);
        };
        size_t c1 = line.find(','), c2 = c1 == std::string::npos ? c1 : line.find(',', c1 + 1),
               c3 = c2 == std::string::npos ? c2 : line.find(',', c2 + 1);
        if (c3 == std::string::npos) throw fail("expected FileNumber,Language,Voice,Text");
        VoiceLine v;
        v.lineNumber = n;
        const std::string num = Trim(line.substr(0, c1));
        auto [end, ec] = std::from_chars(num.data(), num.data() + num.size(), v.fileNumber);
        // The number becomes a file name: digits only.
        if (num.empty() || ec != std::errc() || end != num.data() + num.size() || v.fileNumber < 0)
            throw fail("file number \"" + num + "\" is not a whole number");
        v.language = Trim(line.substr(c1 + 1, c2 - c1 - 1));
        v.voice = Trim(line.substr(c2 + 1, c3 - c2 - 1));
        v.text = Trim(line.substr(c3 + 1));
        if (v.text.size() >= 2 && v.text.front() == '"' && v.text.back() == '"') v.text = v.text.substr(1, v.text.size() - 2);
        if (!FindLanguage(v.language))
            throw fail("language must be one of jp, eg, ge, fr, cn, not \"" + v.language + "\"");
        if (v.voice != "female" && v.voice != "male") throw fail("voice must be female or male, not \"" + v.voice + "\"");
        if (v.text.empty()) throw fail("the line has no text");
        if (!seen.insert({v.language, v.fileNumber}).second)
            throw fail("file " + std::to_string(v.fileNumber) + " appears twice for " + v.language);
        out.push_back(std::move(v));
    }
    return out;
}

int MakeVoices(const std::vector<VoiceLine>& lines, const std::filesystem::path& outDir, const std::string& espeak) {
    int failures = 0;
    // Clips of rows no longer in the table must not linger.
    for (const Language& language : kLanguages) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(outDir / language.folder, ec))
            if (entry.path().extension() == ".wav") std::filesystem::remove(entry.path());
    }
    const std::filesystem::path work = outDir / ".work";
    std::filesystem::create_directories(work);
    for (const VoiceLine& l : lines) {
        const std::filesystem::path text = work / "line.txt", raw = work / "line.wav", phonemes = work / "line.pho";
        {
            std::ofstream t(text, std::ios::trunc);
            t << l.text << "\n";
        }
        // Speed and pitch: clear and unhurried; the male voice a little lower.
        int rc = Run({espeak, "-v", EspeakVoice(l), "-s", FindLanguage(l.language)->wordsPerMinute, "-p",
                      l.voice == "female" ? "60" : "38", "-x", "--phonout=" + phonemes.string(), "-w", raw.string(),
                      "-f", text.string()});
        std::vector<float> mono;
        int rate = 0;
        std::string error;
        if (rc != 0 || !ReadWavMono(raw, mono, rate, error)) {
            std::cerr << "soundgen: line " << l.lineNumber << ": espeak-ng failed (" << (rc != 0 ? "exit " + std::to_string(rc) : error)
                      << ")\n";
            ++failures;
            continue;
        }
        // espeak-ng marks words it reads with another language's rules, "(en)zaU55Tri:55(cmn)": a
        // word it does not know in the voice's language, spoken as a foreigner would. Re-word the line.
        if (const std::string read = ReadAll(phonemes); read.find('(') != std::string::npos) {
            std::cerr << "soundgen: line " << l.lineNumber << ": espeak-ng reads part of \"" << l.text
                      << "\" in another language: " << Trim(read) << "\n";
            ++failures;
            continue;
        }
        std::vector<float> clip = Finish(mono, rate);
        Normalise(clip, -18.0, -3.0);
        WriteWav(outDir / l.language / (std::to_string(l.fileNumber) + ".wav"), clip, 1);
    }
    std::filesystem::remove_all(work);
    return failures;
}

} // namespace soundgen
