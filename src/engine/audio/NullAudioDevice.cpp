/*
 * Turns elapsed game time into whole frames of mix, on the thread that calls Advance. The mix goes
 * block by block into one reused buffer and from there to the capture writer. Mixing goes on
 * without a capture too, because it is what moves positions and ends clips.
 */
#include "engine/audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kBlockFrames = 1024;
}

NullAudioDevice::NullAudioDevice() : m_block(kBlockFrames * AudioClip::MIX_CHANNELS) {}

NullAudioDevice::~NullAudioDevice() { Close(); }

bool NullAudioDevice::Open(std::shared_ptr<Mixer> mixer, std::string&) {
    m_mixer = std::move(mixer);
    m_pendingFrames = 0;
    return true;
}

void NullAudioDevice::Close() {
    StopCapture();
    m_mixer.reset();
}

void NullAudioDevice::Advance(double seconds) {
    if (!m_mixer || seconds <= 0) return;
    m_pendingFrames += seconds * AudioClip::MIX_RATE;
    // Whole frames only; the fraction carries over, so the clock never drifts.
    auto frames = static_cast<int64_t>(std::floor(m_pendingFrames + 1e-6));
    // At 1/144 s a frame is 333.33 samples long: two calls mix 333 and the third 334. The small
    // addition above lets 799.9999999 count as 800, and the max keeps the remainder from going
    // below zero then.
    m_pendingFrames = std::max(0.0, m_pendingFrames - static_cast<double>(frames));
    while (frames > 0) {
        int n = static_cast<int>(std::min<int64_t>(frames, kBlockFrames));
        m_mixer->Mix(m_block.data(), n);
        m_capture.Write(m_block.data(), n);
        frames -= n;
    }
}

bool NullAudioDevice::StartCapture(const std::filesystem::path& file, std::string& outError) {
    return m_capture.Open(file, outError);
}

void NullAudioDevice::StopCapture() { m_capture.Close(); }

std::unique_ptr<AudioDevice> CreateNullAudioDevice() { return std::make_unique<NullAudioDevice>(); }

} // namespace engine
