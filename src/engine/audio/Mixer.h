#pragma once
// The mixer: a set of channels, each playing one clip with a volume and a loop flag, summed into
// interleaved stereo float. The audio device's thread calls Mix; the game's thread changes channels.
// Both take one lock for a short time; Mix never allocates or frees (channels keep their clips, and
// only the game's thread replaces or drops them).
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class Mixer {
public:
    Mixer();

    // A channel for one player; ids are reused after Release.
    int Acquire();
    void Release(int channel);

    void SetClip(int channel, std::shared_ptr<const AudioClip> clip); // stops the channel
    void Play(int channel);                                           // from the beginning
    void Stop(int channel);
    void SetLoop(int channel, bool loop);
    void SetVolume(int channel, float volume);
    bool IsPlaying(int channel) const;
    // Playback position in frames from the start of the clip.
    int64_t Position(int channel) const;
    void SetPosition(int channel, int64_t frame);

    // Sums every playing channel into `out` (frames × 2 floats). Volume changes are ramped over the
    // block so that fades have no steps; a limiter keeps the sum at or under LIMIT (−1 dBFS) when a
    // voice, effects and music meet, instead of clipping.
    void Mix(float* out, int frames);

    // Channels currently playing (tests, statistics).
    int PlayingCount() const;

    static constexpr float LIMIT = 0.891f;

private:
    struct Channel {
        std::shared_ptr<const AudioClip> clip;
        int64_t position = 0;
        float volume = 1;
        float appliedVolume = 1; // the gain at the end of the last mixed block
        bool loop = false;
        bool playing = false;
        bool fresh = false; // started and not yet mixed: a volume set now applies from the first sample
        bool used = false;
    };
    Channel* Get(int channel);
    const Channel* Get(int channel) const;

    mutable std::mutex m_lock;
    std::vector<Channel> m_channels;
    std::vector<int> m_free;
    float m_limiterGain = 1; // recovers over about 50 ms after a peak
};

} // namespace engine
