#pragma once
// Plays all of the game's audio: music with fades, cross-fades and a reserved next piece, effects,
// and the spoken voices the scenes load. One player per music clip, per effect clip and per loaded
// voice, all on the manager's own object, which survives scene changes.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/Tweener.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

class SoundManager : public SingletonComponent<SoundManager> {
public:
    // The click of a pressed button.
    static void OnButtonClick();
    enum class BGMType : int32_t { Menu = 0, Play0 = 1, Play1 = 2, Play2 = 3, None = 4 };
    enum class SEType : int32_t {
        SE_Start = 0,
        SE_End_View = 1,
        SE_End_All_View = 2,
        SE_Gameover = 3,
        SE_FILL = 4,
        SE_RECOVER = 5,
        SE_CLICK = 6,
        SE_SCROLL = 7,
        SE_CANCEL = 8,
        SE_FOOT_STEP = 9,
        SE_COMPLETE = 10,
        Max = 11
    };
    enum class VoiceType : int32_t {
        Forward = 10,
        TurnLeft = 11,
        TurnRight = 12,
        Goal = 13,
        IsItCorrect = 14,
        AnswerStart = 15,
        Treasure = 16,
        AnswerVoiceEnd = 17,
        Count_1 = 100,
        Count_2 = 101,
        Count_3 = 102,
        Count_4 = 103,
        Count_5 = 104,
        Count_10 = 105,
        Count_30 = 106,
        EndAll = 200,
        Gameover = 201,
        WalkPrompt = 300,
        OutOfMoves = 301,
        Prepare0 = 1000,
        StartGame0_0 = 1100,
        StartGame0_1 = 1101,
        StartGame0_2 = 1102,
        StartGame1_0 = 1200,
        StartGame1_1 = 1201,
        StartGame1_2 = 1202,
        TutorialLookAround = 2000,
        TutorialWhatsAround = 2001,
        TutorialLookDown = 2002,
        TutorialPassIt = 2003,
        TutorialEnd = 2004,
        Max = 2005
    };

    // Raised by LoadVoice for a voice type that is already loaded.
    class VoiceAlreadyLoadedError : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    using ClipRef = std::shared_ptr<const engine::AudioClip>;

    // Scene-configured.
    std::vector<ClipRef> BgmClipList; // per BGMType value
    std::vector<ClipRef> SEClipList;  // per SEType value
    float m_bgmVolume = 0.5f;
    bool m_isPlayBgmAtStart = false;

    static constexpr float DEFAULT_FADE_DURATION = 1.0f;

    bool IsBgmReserved() const { return m_reservedBgm != BGMType::None; }

    // Music.
    void PlayBGM(BGMType type, float duration = DEFAULT_FADE_DURATION, bool isLoop = true);
    void StopBGM(float duration = DEFAULT_FADE_DURATION);
    bool IsPlayingBgm(BGMType type) const; // an index beyond the list raises std::out_of_range
    bool IsPlayingCurrentBgm() const;
    void ReserveBgm(BGMType type);

    // Effects.
    void PlaySE(SEType type, bool isLoop);
    void PlaySE(int index) { PlaySE(static_cast<SEType>(index), false); }
    bool IsPlayingSE(SEType type) const;
    void StopSE(SEType type);
    void SetSELoop(SEType type, bool isLoop); // an index beyond the list raises std::out_of_range

    // Voices.
    void LoadVoice(const std::string& fileName, VoiceType voiceType);
    void RemoveVoice(VoiceType toRemove);
    void PlayVoice(VoiceType type);
    void PlayVoice(int index);
    bool IsPlayingVoice(VoiceType type) const;
    void StopVoice(VoiceType type);
    bool IsVoiceLoaded(VoiceType type) const { return m_voiceList.count(type) > 0; }
    // Raised as a loaded voice starts: what shows its subtitle listens.
    Event<VoiceType> m_onVoiceStarted;

    // The player's volume sliders (0..1): music scales m_bgmVolume, effects and voices their players.
    void SetVolumeScales(float music, float effects, float voice);
    float MusicScale() const { return m_musicScale; }

    // Read-outs for tests and tools.
    BGMType CurrentBgm() const { return m_currentBgm; }
    BGMType PreviousBgm() const { return m_previousBgm; }
    engine::AudioSource* BgmSource(BGMType type) const;
    engine::AudioSource* SESource(SEType type) const;
    engine::AudioSource* VoiceSource(VoiceType type) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::AudioSource& AddPlayer(const ClipRef& clip, bool loop, float volume);
    engine::AudioSource* Bgm(BGMType type) const; // nullptr outside the list
    void FadeOutCurrent(float duration);
    void _StopBgm();

    std::vector<engine::AudioSource*> m_bgmSourceList;
    std::vector<engine::AudioSource*> m_seSourceList;
    std::map<VoiceType, engine::AudioSource*> m_voiceList;
    std::map<VoiceType, std::string> m_voicePaths; // resource path of each loaded voice, to release it
    std::set<std::string> m_englishFallbacks;      // missing clips already warned about, once each

    float m_musicScale = 1;
    float m_effectsScale = 1;
    float m_voiceScale = 1;
    BGMType m_previousBgm = BGMType::None;
    BGMType m_currentBgm = BGMType::None;
    BGMType m_reservedBgm = BGMType::None;
    Tweener<float> m_bgmTweener = MakeFloatTweener();
    Tweener<float> m_otherBgmTweener = MakeFloatTweener();
};

} // namespace game
