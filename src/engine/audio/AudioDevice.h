#pragma once
// Where the mix goes. The SDL device pulls blocks from the mixer on its own thread; without a
// device (headless runs, or a machine without sound) the AudioSystem advances the mixer on the
// game's clock instead.
#include "engine/audio/Mixer.h"

#include <memory>
#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts feeding the device from `mixer`. On failure returns false and says why.
    virtual bool Open(std::shared_ptr<Mixer> mixer, std::string& error) = 0;
    virtual void Close() = 0;
    virtual std::string Name() const = 0;
};

// The SDL2 audio device: 48 kHz stereo float, small blocks.
std::unique_ptr<AudioDevice> CreateSdlAudioDevice();

} // namespace engine
