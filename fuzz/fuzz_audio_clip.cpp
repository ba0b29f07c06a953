// Fuzz target: sound clips as the audio module decodes them (libsndfile reading WAV, OGG or FLAC
// bytes). Any bytes must either become a stereo clip at the mixing rate or be refused with a
// reason; a crash, a leak or a read outside the bytes is a finding.
#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

// A few damaged headers keep libsndfile busy for milliseconds (a 22-byte AIFF whose comment chunk
// claims 48,073 comments is read comment by comment past its end), a hundred times the usual run.
// Scheduled like the others they take most of the fuzzing time; libFuzzer's energy scaled by run
// time still mutates them, but lets the fast majority run. Put before the caller's flags, which
// may set it otherwise. (Replay builds without libFuzzer never call this.)
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static char scaleByRunTime[] = "-entropic_scale_per_exec_time=1";
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, scaleByRunTime);
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto clip = engine::AudioClip::DecodeMemory(std::span(data, size), "fuzz", error);
    if (!clip && error.empty()) std::abort();
    if (clip && clip->Samples().size() % engine::AudioClip::MIX_CHANNELS != 0) std::abort();
    return 0;
}
