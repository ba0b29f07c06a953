#pragma once
// An audio player on a scene object: holds one clip and plays it with a volume and a loop flag.
// Its channel lives in the world's mixer; destroying the player frees the channel.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>

namespace engine {

class Mixer;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    void SetClip(std::shared_ptr<const AudioClip> clip); // stops what was playing
    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }

    void SetLoop(bool loop);
    bool Loop() const { return m_loop; }
    void SetVolume(float volume); // 0..1
    float Volume() const { return m_volume; }

    void Play(); // from the beginning
    void Stop();
    bool IsPlaying() const;
    // Seconds from the start of the clip.
    double Time() const;
    void SetTime(double seconds);

private:
    std::shared_ptr<Mixer> m_mixer;
    int m_channel = -1;
    std::shared_ptr<const AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1;
};

} // namespace engine
