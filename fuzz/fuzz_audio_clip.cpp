// Fuzz target: sound clips as the audio module decodes them (libsndfile reading WAV, OGG or FLAC
// bytes). Any bytes must either become a stereo clip at the mixing rate or be refused with a
// reason; a crash, a leak or a read outside the bytes is a finding.
#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto clip = engine::AudioClip::DecodeMemory(std::span(data, size), "fuzz", error);
    if (!clip && error.empty()) std::abort();
    if (clip && clip->Samples().size() % engine::AudioClip::MIX_CHANNELS != 0) std::abort();
    return 0;
}
