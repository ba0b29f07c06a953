// soundgen: makes the game's clips at build time.
//   soundgen music  OUT_DIR                      -> OUT_DIR/BGM/<theme>.wav, OUT_DIR/SE/<effect>.wav
//   soundgen voices TABLE OUT_DIR ESPEAK_NG [TABLE...]  -> OUT_DIR/<jp|eg|ge|fr|cn>/<number>.wav
//                                                  (more tables: more lines into the same folders)
#include "Music.h"
#include "Voices.h"
#include "Wave.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <set>
#include <stdexcept>
#include <string>

using namespace soundgen;

namespace {

// Music aims for -20 dB RMS and effects for -18, so effects sit 2 dB higher unless the -3 dB peak
// limit holds one back.
int Music(const std::filesystem::path& out) {
    for (auto& clip : MakeMusic()) {
        Normalise(clip.audio.s, -20.0, -3.0);
        WriteWav(out / "BGM" / (clip.name + ".wav"), clip.audio.s, 2);
    }
    for (auto& clip : MakeEffects()) {
        Normalise(clip.audio.s, -18.0, -3.0);
        WriteWav(out / "SE" / (clip.name + ".wav"), clip.audio.s, 2);
    }
    return 0;
}

int Usage() {
    std::cerr << "usage: soundgen music OUT_DIR | soundgen voices TABLE OUT_DIR ESPEAK_NG [TABLE...]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2) return Usage();
        const std::string cmd = argv[1];
        if (cmd == "music" && argc == 3) return Music(argv[2]);
        // The first table, output folder and espeak-ng path are all required; arguments from index
        // 5 on are extra tables.
        if (cmd == "voices" && argc >= 5) {
            auto lines = ReadVoiceTable(argv[2]);
            for (int i = 5; i < argc; ++i) {
                // Rebuilt for each extra table from the lines gathered so far, so a third table is
                // checked against the first two. The key pairs language with number because each
                // language has its own folder: number 7 may exist in both "jp" and "fr", but a
                // second "jp" 7 would land on the same file.
                std::set<std::pair<std::string, int>> seen;
                for (const auto& l : lines) seen.insert({l.language, l.fileNumber});
                for (auto& l : ReadVoiceTable(argv[i])) {
                    if (seen.count({l.language, l.fileNumber}))
                        throw std::runtime_error(std::string(argv[i]) + ": file " + std::to_string(l.fileNumber) +
                                                 " of " + l.language + " is in another table too");
                    // All tables are merged before any line is spoken, so a clash stops the run
                    // with no clips made.
                    lines.push_back(std::move(l));
                }
            }
            int failed = MakeVoices(lines, argv[3], argv[4]);
            if (failed) std::cerr << "soundgen: " << failed << " voice lines failed\n";
            // Failed lines give exit status 1, as exceptions do, while wrong arguments give 2.
            return failed ? 1 : 0;
        }
        return Usage();
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << e.what() << "\n";
        return 1;
    }
}
