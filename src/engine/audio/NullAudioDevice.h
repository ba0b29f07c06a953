#pragma once
// The audio device of a run without sound (`--headless`, tests, or a machine whose sound device
// cannot be opened): it mixes on the game's clock, exactly the frame's delta time at each frame end,
// so "is playing" and "has ended" follow game time to the sample, and what it mixes can be captured
// to a WAV file, so a test can hear the game.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

#include <vector>

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    NullAudioDevice();
    ~NullAudioDevice() override;

    bool Open(std::shared_ptr<Mixer> mixer, std::string& outError) override;
    void Close() override;
    std::string Name() const override { return "none (silent, on the game's clock)"; }
    void Advance(double seconds) override;
    bool StartCapture(const std::filesystem::path& file, std::string& outError) override;
    void StopCapture() override;
    bool IsCapturing() const override { return m_capture.IsOpen(); }

private:
    std::shared_ptr<Mixer> m_mixer;
    std::vector<float> m_block;
    double m_pendingFrames = 0;
    WavWriter m_capture;
};

std::unique_ptr<AudioDevice> CreateNullAudioDevice();

} // namespace engine
