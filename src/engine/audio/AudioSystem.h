#pragma once
// The audio module: owns the mixer and its output device. The SDL device's thread pulls the mix on
// the sound card's clock; the null device (headless, or no sound hardware) mixes at the end of each
// frame exactly the frame's delta time, so "is playing" and "has ended" follow game time to the
// sample, and can capture what it mixed to a WAV file, so a test can hear the game.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineModule.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class World;

class AudioSystem : public EngineModule {
public:
    // Opens the device; when it fails, one warning is logged and the game plays silent on the
    // game's clock (the null device).
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    // The world's audio module (engine::AddEngineModules adds it); throws when the world has none.
    static AudioSystem& Of(World& world);

    const std::shared_ptr<Mixer>& GetMixer() const { return m_mixer; }
    // The name of the device the mix goes to.
    std::string OutputName() const { return m_device->Name(); }

    // Writes the mix from now on to `file` (32-bit float, 48 kHz stereo). Only on the game's clock
    // (the null device). Returns false and logs why otherwise.
    bool StartCapture(const std::filesystem::path& file);
    void StopCapture() { m_device->StopCapture(); }
    bool IsCapturing() const { return m_device->IsCapturing(); }

    // The game's clock moved on by `seconds` (the frame end does this).
    void Advance(double seconds) { m_device->Advance(seconds); }

    void OnFrameEnd(World& world) override;

private:
    std::shared_ptr<Mixer> m_mixer;
    std::unique_ptr<AudioDevice> m_device; // never null
};

} // namespace engine
