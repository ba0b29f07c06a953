/*
 * Passes playback calls on to one mixer channel, which is taken in the constructor and given back
 * in the destructor. The clip, loop flag and volume are also kept here, so reading them back needs
 * no mixer lock; the playing state and position are asked of the mixer, which alone moves them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::AudioSource() : m_mixer(AudioSystem::Of(World::Current()).GetMixer()), m_channel(m_mixer->Acquire()) {}

AudioSource::~AudioSource() { m_mixer->Release(m_channel); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    m_clip = clip;
    m_mixer->SetClip(m_channel, std::move(clip));
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    m_mixer->SetLoop(m_channel, loop);
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    m_mixer->SetVolume(m_channel, m_volume);
}

void AudioSource::Play() { m_mixer->Play(m_channel); }
void AudioSource::Stop() { m_mixer->Stop(m_channel); }
bool AudioSource::IsPlaying() const { return m_mixer->IsPlaying(m_channel); }
double AudioSource::Time() const { return static_cast<double>(m_mixer->Position(m_channel)) / AudioClip::MIX_RATE; }
void AudioSource::SetTime(double seconds) {
    // Rounded to the nearest frame: at 48 kHz, 0.5 seconds is frame 24000. Negative times become
    // 0.
    m_mixer->SetPosition(m_channel, static_cast<int64_t>(std::llround(std::max(0.0, seconds) * AudioClip::MIX_RATE)));
}

} // namespace engine
