/*
 * Keeps a table of channels behind one lock and sums the playing ones into stereo blocks. Control
 * calls only change a channel's state; the next Mix reads it, moves the position on, ends clips
 * that have run out and sends the sum through a limiter whose gain carries over from block to
 * block. A channel id is an index into the table, and a call with an id not in use changes
 * nothing.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

Mixer::Mixer() { m_channels.reserve(64); }

// The caller must hold m_lock, and may use the pointer only while holding it: Acquire can grow the
// vector and move the channels.
Mixer::Channel* Mixer::Get(int channel) {
    if (channel < 0 || channel >= static_cast<int>(m_channels.size()) || !m_channels[static_cast<size_t>(channel)].used)
        return nullptr;
    return &m_channels[static_cast<size_t>(channel)];
}
const Mixer::Channel* Mixer::Get(int channel) const { return const_cast<Mixer*>(this)->Get(channel); }

int Mixer::Acquire() {
    std::lock_guard lock(m_lock);
    int id;
    if (!m_free.empty()) {
        id = m_free.back();
        m_free.pop_back();
    } else {
        // Growing may move the channels; the device thread is kept out by the lock.
        m_channels.emplace_back();
        id = static_cast<int>(m_channels.size()) - 1;
    }
    // A reused slot starts from the defaults again: no clip, volume 1, not looping.
    m_channels[static_cast<size_t>(id)] = Channel{};
    m_channels[static_cast<size_t>(id)].used = true;
    return id;
}

void Mixer::Release(int channel) {
    std::shared_ptr<const AudioClip> drop; // freed after the lock is let go
    {
        std::lock_guard lock(m_lock);
        Channel* c = Get(channel);
        if (!c) return;
        drop = std::move(c->clip);
        *c = Channel{};
        // Reached only for a channel that was in use, so releasing an id twice cannot put it on
        // the free list twice and hand it to two players.
        m_free.push_back(channel);
    }
}

void Mixer::SetClip(int channel, std::shared_ptr<const AudioClip> clip) {
    // Declared outside the locked scope, so if this was the last reference, the old clip is freed
    // without making the device thread wait.
    std::shared_ptr<const AudioClip> drop;
    {
        std::lock_guard lock(m_lock);
        Channel* c = Get(channel);
        if (!c) return;
        drop = std::exchange(c->clip, std::move(clip));
        c->playing = false;
        c->position = 0;
    }
}

void Mixer::Play(int channel) {
    std::lock_guard lock(m_lock);
    Channel* c = Get(channel);
    if (!c) return;
    c->position = 0;
    // An empty clip must not start: with the loop flag set, Mix would wrap to frame 0 and read a
    // sample that is not there.
    c->playing = c->clip && c->clip->FrameCount() > 0;
    c->fresh = true;
    c->appliedVolume = c->volume; // a fresh start begins at its volume, not ramped from the last one
}

void Mixer::Stop(int channel) {
    std::lock_guard lock(m_lock);
    if (Channel* c = Get(channel)) {
        c->playing = false;
        c->position = 0;
    }
}

void Mixer::SetLoop(int channel, bool loop) {
    std::lock_guard lock(m_lock);
    if (Channel* c = Get(channel)) c->loop = loop;
}

void Mixer::SetVolume(int channel, float volume) {
    std::lock_guard lock(m_lock);
    if (Channel* c = Get(channel)) {
        c->volume = std::clamp(volume, 0.0f, 1.0f);
        // A channel that is stopped or not yet mixed takes the volume at once. One already heard
        // keeps its old gain, and Mix ramps from that to the new volume.
        if (!c->playing || c->fresh) c->appliedVolume = c->volume;
    }
}

bool Mixer::IsPlaying(int channel) const {
    std::lock_guard lock(m_lock);
    const Channel* c = Get(channel);
    return c && c->playing;
}

int64_t Mixer::Position(int channel) const {
    std::lock_guard lock(m_lock);
    const Channel* c = Get(channel);
    return c ? c->position : 0;
}

void Mixer::SetPosition(int channel, int64_t frame) {
    std::lock_guard lock(m_lock);
    Channel* c = Get(channel);
    if (!c || !c->clip) return;
    // The end itself is a valid position: the next Mix then wraps a looping channel and ends any
    // other.
    c->position = std::clamp<int64_t>(frame, 0, c->clip->FrameCount());
}

int Mixer::PlayingCount() const {
    std::lock_guard lock(m_lock);
    return static_cast<int>(std::count_if(m_channels.begin(), m_channels.end(), [](const Channel& c) { return c.used && c.playing; }));
}

void Mixer::Mix(float* out, int frames) {
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * 2);
    if (frames <= 0) return;
    std::lock_guard lock(m_lock);
    const float invFrames = 1.0f / static_cast<float>(frames);
    for (Channel& c : m_channels) {
        if (!c.used || !c.playing || !c.clip) continue;
        const float* src = c.clip->Samples().data();
        const int64_t length = c.clip->FrameCount();
        const float g0 = c.appliedVolume;
        const float dg = (c.volume - g0) * invFrames;
        int64_t pos = c.position;
        for (int i = 0; i < frames; ++i) {
            // Tested before each read, so a loop can wrap in the middle of a block, even several
            // times when the clip is shorter than the block.
            if (pos >= length) {
                if (!c.loop) {
                    c.playing = false;
                    break;
                }
                pos = 0;
            }
            // With i + 1 the last frame lands on the new volume: from 1 to 0.5 over 512 frames,
            // frame 0 gets about 0.999 and frame 511 gets 0.5.
            const float g = g0 + dg * static_cast<float>(i + 1);
            out[i * 2] += src[pos * 2] * g;
            out[i * 2 + 1] += src[pos * 2 + 1] * g;
            ++pos;
        }
        // A non-looping clip that reached its end during this block has ended.
        if (c.playing && !c.loop && pos >= length) c.playing = false;
        c.position = c.playing ? pos : 0;
        c.appliedVolume = c.volume;
        c.fresh = false;
    }
    // The gain drops at once to hold a peak at the limit and recovers smoothly afterwards.
    constexpr float kRelease = 1.0f / (0.05f * AudioClip::MIX_RATE);
    float gain = m_limiterGain;
    for (int i = 0; i < frames; ++i) {
        const float peak = std::max(std::fabs(out[i * 2]), std::fabs(out[i * 2 + 1]));
        // A peak of 1.782 wants a gain of 0.891 / 1.782 = 0.5, applied from that very frame. Once
        // the sum is quiet, each frame recovers 1/2400 of the remaining distance, so the gain
        // never passes the wanted value. Left and right share it, which keeps the stereo balance.
        const float wanted = peak > LIMIT ? LIMIT / peak : 1.0f;
        gain = wanted < gain ? wanted : gain + (wanted - gain) * kRelease;
        out[i * 2] *= gain;
        out[i * 2 + 1] *= gain;
    }
    m_limiterGain = gain;
}

} // namespace engine
