/*
 * Start builds one player per music clip and per effect clip, and the enum values then serve as
 * indexes into those lists; voices are added and removed by type at run time. Music runs on two
 * tweeners: m_bgmTweener drives the piece in m_currentBgm, m_otherBgmTweener fades out the one in
 * m_previousBgm. Update steps both, writes the volumes, and starts a reserved piece once the music
 * has ended. Until Start has run the lists are empty, so PlayBGM and PlaySE only log.
 */
#include "game/persistence/SoundManager.h"

#include "engine/resources/Resources.h"
#include "game/persistence/GameLanguage.h"
#include "game/persistence/PathDefine.h"

#include <fmt/format.h>

namespace game {
namespace {
constexpr const char* kIndexTooHigh = "Index is TOO HIGH";
}

void SoundManager::Awake() { OnAwake(); }

void SoundManager::Start() {
    m_bgmTweener = MakeFloatTweener();
    m_otherBgmTweener = MakeFloatTweener();
    m_currentBgm = BGMType::None;
    // Clip order matters: position i answers to enum value i. BGMType::None is 4, so it finds no
    // player as long as there are at most four music clips.
    for (const auto& clip : BgmClipList) m_bgmSourceList.push_back(&AddPlayer(clip, true, m_bgmVolume * m_musicScale));
    for (const auto& clip : SEClipList) m_seSourceList.push_back(&AddPlayer(clip, false, m_effectsScale));
    m_previousBgm = m_reservedBgm = BGMType::None;
    if (m_isPlayBgmAtStart && !m_bgmSourceList.empty()) PlayBGM(BGMType::Menu, 1.0f, true);
}

// The lists and the voice map keep plain pointers to the player made here, so a player that is
// destroyed must leave them too, as RemoveVoice does.
engine::AudioSource& SoundManager::AddPlayer(const ClipRef& clip, bool loop, float volume) {
    auto& player = gameObject().AddComponent<engine::AudioSource>();
    player.SetClip(clip);
    player.SetLoop(loop);
    player.SetVolume(volume);
    return player;
}

void SoundManager::Update() {
    const float delta = gameObject().GetWorld().GetTime().deltaTime;
    if (m_bgmTweener.IsActive) {
        m_bgmTweener.Update(delta);
        // This tweener runs in unscaled volume and the slider is applied on writing: a fade at
        // 0.25 with a music scale of 0.8 sounds at 0.2. That is how a slider change reaches a
        // running fade.
        if (auto* p = Bgm(m_currentBgm)) p->SetVolume(m_bgmTweener.CurrentValue * m_musicScale);
    }
    if (m_otherBgmTweener.IsActive) {
        const BGMType faded = m_previousBgm; // the end callback forgets it
        m_otherBgmTweener.Update(delta);
        if (auto* p = Bgm(faded)) p->SetVolume(m_otherBgmTweener.CurrentValue * m_musicScale);
    }
    // Both fades must be over and the current piece silent. ReserveBgm has switched its loop off,
    // so it ends by itself, and PlayBGM then has nothing left to fade out.
    if (m_reservedBgm != BGMType::None && !m_bgmTweener.IsActive && !m_otherBgmTweener.IsActive &&
        !IsPlayingCurrentBgm()) {
        PlayBGM(m_reservedBgm, 1.0f, true);
        m_reservedBgm = BGMType::None;
    }
}

engine::AudioSource* SoundManager::Bgm(BGMType type) const {
    const auto i = static_cast<size_t>(type);
    return static_cast<int>(type) >= 0 && i < m_bgmSourceList.size() ? m_bgmSourceList[i] : nullptr;
}

engine::AudioSource* SoundManager::BgmSource(BGMType type) const { return Bgm(type); }

engine::AudioSource* SoundManager::SESource(SEType type) const {
    const auto i = static_cast<size_t>(type);
    return static_cast<int>(type) >= 0 && i < m_seSourceList.size() ? m_seSourceList[i] : nullptr;
}

engine::AudioSource* SoundManager::VoiceSource(VoiceType type) const {
    auto it = m_voiceList.find(type);
    return it == m_voiceList.end() ? nullptr : it->second;
}

// ---- music -------------------------------------------------------------------------------------

void SoundManager::FadeOutCurrent(float duration) {
    engine::AudioSource* current = Bgm(m_currentBgm);
    if (!current || !current->IsPlaying()) return;
    if (duration <= 0) {
        current->Stop();
        return;
    }
    // Only one fade-out runs at a time: a piece still fading from an earlier cross-fade is cut
    // off rather than left sounding at whatever volume its fade had reached.
    if (m_otherBgmTweener.IsActive && m_previousBgm != m_currentBgm)
        if (auto* older = Bgm(m_previousBgm)) older->Stop();
    // Set before the fade starts, because Update and the end callback find the fading player
    // through m_previousBgm; by then m_currentBgm may already name the next piece.
    m_previousBgm = m_currentBgm;
    m_otherBgmTweener.Start(current->Volume(), 0.0f, duration, [this] {
        if (auto* p = Bgm(m_previousBgm)) p->Stop();
        m_previousBgm = BGMType::None;
    });
}

void SoundManager::PlayBGM(BGMType type, float duration, bool isLoop) {
    if (static_cast<int>(type) < 0 || static_cast<size_t>(type) >= m_bgmSourceList.size()) {
        Log::Info(kIndexTooHigh);
        return;
    }
    // Has to run while m_currentBgm still names the old piece, since that is the one it fades or
    // stops.
    FadeOutCurrent(duration);
    engine::AudioSource* next = m_bgmSourceList[static_cast<size_t>(type)];
    if (!next->IsPlaying()) {
        next->Play();
        if (duration <= 0) {
            next->SetVolume(m_bgmVolume * m_musicScale);
        } else {
            m_bgmTweener.Start(0.0f, m_bgmVolume, duration);
            // Update writes the volume only at its next step; without this line the player would
            // keep its old volume until then.
            next->SetVolume(m_bgmTweener.CurrentValue * m_musicScale);
        }
    }
    // Set on each call, because ReserveBgm may have switched looping off on this same player.
    next->SetLoop(isLoop);
    m_currentBgm = type;
}

void SoundManager::StopBGM(float duration) {
    engine::AudioSource* current = Bgm(m_currentBgm);
    if (!current || !current->IsPlaying()) return;
    if (duration <= 0) {
        current->Stop();
        return;
    }
    // Uses m_bgmTweener, the one Update applies to m_currentBgm, so it takes the place of a
    // fade-in still running on that piece.
    m_bgmTweener.Start(m_bgmVolume, 0.0f, duration, [this] { _StopBgm(); });
    current->SetVolume(m_bgmTweener.CurrentValue * m_musicScale);
}

// m_currentBgm keeps naming the stopped piece, so CurrentBgm() alone doesn't tell whether music is
// sounding; IsPlayingCurrentBgm does.
void SoundManager::_StopBgm() {
    if (auto* p = Bgm(m_currentBgm)) p->Stop();
}

bool SoundManager::IsPlayingBgm(BGMType type) const {
    // A negative value turns into a huge size_t, so at() raises for it as well. With four clips
    // BGMType::None raises too.
    return m_bgmSourceList.at(static_cast<size_t>(static_cast<int>(type)))->IsPlaying();
}

bool SoundManager::IsPlayingCurrentBgm() const {
    engine::AudioSource* p = Bgm(m_currentBgm);
    return p && p->IsPlaying();
}

// With no music sounding the piece starts at once at full volume, without a fade. Otherwise a
// later reservation replaces an earlier one. The type isn't checked here: a bad one is logged by
// PlayBGM when its turn comes, and then dropped.
void SoundManager::ReserveBgm(BGMType type) {
    engine::AudioSource* current = Bgm(m_currentBgm);
    if (!current || !current->IsPlaying()) {
        PlayBGM(type, 0.0f, true);
        return;
    }
    current->SetLoop(false); // ends after its present pass
    m_reservedBgm = type;
}

// ---- effects -----------------------------------------------------------------------------------

void SoundManager::PlaySE(SEType type, bool isLoop) {
    engine::AudioSource* se = SESource(type);
    if (!se) {
        Log::Info(kIndexTooHigh);
        return;
    }
    if (isLoop && se->IsPlaying()) return; // a running loop is not restarted
    se->SetLoop(isLoop);
    se->Play();
}

bool SoundManager::IsPlayingSE(SEType type) const {
    engine::AudioSource* se = SESource(type);
    if (!se) {
        Log::Info(kIndexTooHigh);
        return false;
    }
    return se->IsPlaying();
}

void SoundManager::StopSE(SEType type) {
    engine::AudioSource* se = SESource(type);
    if (!se) {
        Log::Info(kIndexTooHigh);
        return;
    }
    se->Stop();
}

void SoundManager::SetSELoop(SEType type, bool isLoop) {
    m_seSourceList.at(static_cast<size_t>(static_cast<int>(type)))->SetLoop(isLoop);
}

// ---- voices ------------------------------------------------------------------------------------

void SoundManager::LoadVoice(const std::string& fileName, VoiceType voiceType) {
    // Checked before anything is loaded, so the existing player is never overwritten in the map
    // and lost to RemoveVoice.
    if (m_voiceList.count(voiceType))
        throw VoiceAlreadyLoadedError(fmt::format("voice {} is already loaded", static_cast<int>(voiceType)));
    const std::string folder = GameLanguage::GetVoicePath();
    std::string path = folder + fileName;
    ClipRef clip = engine::AudioClip::Load(path);
    if (!clip && folder != PathDefine::VOICE_EG) {
        // A line not yet spoken in this language is better heard in English than not at all.
        const std::string english = PathDefine::VOICE_EG + fileName;
        clip = engine::AudioClip::Load(english);
        if (clip && m_englishFallbacks.insert(path).second)
            Log::Warning("voice {} is missing: {} speaks instead", path, english);
        // The path must name the clip really in use, since RemoveVoice releases the resource by
        // it.
        if (clip) path = english;
    }
    // A missing clip is logged, not thrown. The type stays unloaded, so PlayVoice does nothing for
    // it and LoadVoice may be tried again.
    if (!clip) {
        Log::Error("failed to load voice! filename = {}", fileName);
        return;
    }
    m_voiceList[voiceType] = &AddPlayer(clip, false, m_voiceScale);
    m_voicePaths[voiceType] = path;
}

void SoundManager::RemoveVoice(VoiceType toRemove) {
    auto it = m_voiceList.find(toRemove);
    if (it == m_voiceList.end()) return;
    engine::AudioSource* player = it->second;
    player->Stop();
    player->SetClip(nullptr); // the clip's memory goes as soon as nothing else holds it
    engine::Resources::Release(m_voicePaths[toRemove]);
    gameObject().GetWorld().Destroy(player);
    // Both entries go, so that no pointer to the destroyed player remains and LoadVoice accepts
    // the type again.
    m_voiceList.erase(it);
    m_voicePaths.erase(toRemove);
}

void SoundManager::PlayVoice(VoiceType type) {
    engine::AudioSource* v = VoiceSource(type);
    // A voice that isn't loaded makes no sound and raises no event, so no subtitle appears for it.
    if (!v) return;
    v->Play();
    m_onVoiceStarted.Invoke(type);
}

void SoundManager::PlayVoice(int index) {
    // A negative index plays nothing; a number without a loaded voice is caught by the map lookup.
    if (index >= 0) PlayVoice(static_cast<VoiceType>(index));
}

bool SoundManager::IsPlayingVoice(VoiceType type) const {
    engine::AudioSource* v = VoiceSource(type);
    return v && v->IsPlaying();
}

void SoundManager::StopVoice(VoiceType type) {
    if (engine::AudioSource* v = VoiceSource(type)) v->Stop();
}

void SoundManager::SetVolumeScales(float music, float effects, float voice) {
    // The scales are stored as well as applied, because LoadVoice gives m_voiceScale to players
    // made later and PlayBGM multiplies by m_musicScale.
    m_musicScale = music;
    m_effectsScale = effects;
    m_voiceScale = voice;
    // Running fades pick the new music scale up at their next step.
    if (auto* p = Bgm(m_currentBgm); p && !m_bgmTweener.IsActive) p->SetVolume(m_bgmVolume * m_musicScale);
    for (auto* p : m_seSourceList) p->SetVolume(m_effectsScale);
    for (auto& [type, p] : m_voiceList) p->SetVolume(m_voiceScale);
}

void SoundManager::OnButtonClick() {
    // Without a manager instance the click is simply silent.
    if (SoundManager* sound = Instance()) sound->PlaySE(SEType::SE_CLICK, false);
}

} // namespace game
