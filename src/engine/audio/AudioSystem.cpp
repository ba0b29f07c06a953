#include "engine/audio/AudioSystem.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <cmath>

namespace engine {
namespace {
constexpr int kBlockFrames = 1024;
}

AudioSystem::AudioSystem() : m_mixer(std::make_shared<Mixer>()), m_block(kBlockFrames * AudioClip::MIX_CHANNELS) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : AudioSystem() {
    if (!device) return;
    std::string error;
    if (device->Open(m_mixer, error)) {
        m_device = std::move(device);
        Log::Info("Audio output: {}", m_device->Name());
    } else {
        Log::Warning("No sound device is available ({}); the game plays without sound.", error);
    }
}

AudioSystem::~AudioSystem() {
    if (m_device) m_device->Close();
    StopCapture();
}

AudioSystem& AudioSystem::Of(World& world) {
    if (auto* a = world.GetModule<AudioSystem>()) return *a;
    return world.AddModule<AudioSystem>();
}

bool AudioSystem::StartCapture(const std::filesystem::path& file) {
    if (m_device) {
        Log::Warning("Audio capture needs the virtual clock (run headless); nothing is captured.");
        return false;
    }
    std::string error;
    if (!m_capture.Open(file, error)) {
        Log::Error("Audio capture could not write {}: {}", file.string(), error);
        return false;
    }
    return true;
}

void AudioSystem::StopCapture() { m_capture.Close(); }

void AudioSystem::Advance(double seconds) {
    if (m_device || seconds <= 0) return;
    m_pendingFrames += seconds * AudioClip::MIX_RATE;
    // Whole frames only; the fraction carries over, so the clock never drifts.
    auto frames = static_cast<int64_t>(std::floor(m_pendingFrames + 1e-6));
    m_pendingFrames = std::max(0.0, m_pendingFrames - static_cast<double>(frames));
    while (frames > 0) {
        int n = static_cast<int>(std::min<int64_t>(frames, kBlockFrames));
        m_mixer->Mix(m_block.data(), n);
        m_capture.Write(m_block.data(), n);
        frames -= n;
    }
}

void AudioSystem::OnFrameEnd(World& world) { Advance(world.GetTime().deltaTime); }

} // namespace engine
