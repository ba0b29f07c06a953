#pragma once
// Where the mix goes. The SDL device pulls blocks from the mixer on its own thread, on the sound
// card's clock; the null device (NullAudioDevice.h: headless runs, or a machine without sound) mixes
// on the game's clock instead, as the AudioSystem tells it at the end of each frame.
#include "engine/audio/Mixer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts feeding the device from `mixer`. On failure returns false and says why.
    virtual bool Open(std::shared_ptr<Mixer> mixer, std::string& outError) = 0;
    virtual void Close() = 0;
    virtual std::string Name() const = 0;
    // The game's clock moved on by `seconds`. A device on a clock of its own ignores it.
    virtual void Advance(double seconds) = 0;
    // Writes the mix from now on to `file` (32-bit float, 48 kHz stereo). Only a device on the
    // game's clock can: a sound card's mix belongs to its own thread. False and why otherwise.
    virtual bool StartCapture(const std::filesystem::path& file, std::string& outError) = 0;
    virtual void StopCapture() = 0;
    virtual bool IsCapturing() const = 0;
};

// The SDL2 audio device: 48 kHz stereo float, small blocks.
std::unique_ptr<AudioDevice> CreateSdlAudioDevice();

} // namespace engine
