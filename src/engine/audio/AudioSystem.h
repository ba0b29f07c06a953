#pragma once
// The audio module: owns the mixer and its output. With a device the device's thread pulls the mix;
// without one (headless, or no sound hardware) the mixer advances at the end of each frame by
// exactly the frame's delta time, so "is playing" and "has ended" follow game time to the sample.
// Capture writes what was mixed on the game's clock to a WAV file, so a test can hear the game.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineModule.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class World;

class AudioSystem : public EngineModule {
public:
    // No device: the virtual clock drives the mixer.
    AudioSystem();
    // Opens the device; when it fails, one warning is logged and the game plays silent on the clock.
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    // The world's audio module; a world without one gets one on the virtual clock.
    static AudioSystem& Of(World& world);

    const std::shared_ptr<Mixer>& GetMixer() const { return m_mixer; }
    bool HasDevice() const { return m_device != nullptr; }

    // Writes the mix from now on to `file` (32-bit float, 48 kHz stereo). Only on the virtual clock:
    // with a device the mix belongs to the device's thread. Returns false and logs why otherwise.
    bool StartCapture(const std::filesystem::path& file);
    void StopCapture();
    bool IsCapturing() const { return m_capture.IsOpen(); }

    // Advances the mixer by `seconds` of audio (the frame end does this on the virtual clock).
    void Advance(double seconds);

    void OnFrameEnd(World& world) override;

private:
    std::shared_ptr<Mixer> m_mixer;
    std::unique_ptr<AudioDevice> m_device;
    std::vector<float> m_block;
    double m_pendingFrames = 0;
    WavWriter m_capture;
};

} // namespace engine
