/*
 * Connects three sliders to the stored volumes. Start shows the current values and then listens; a
 * slider's change runs Apply, which hands all three volumes to the settings together and notes the
 * change. OnDestroy saves only if that happened.
 */
#include "game/menus/VolumeSettings.h"

#include "engine/ui/Slider.h"
#include "game/persistence/PlayerSettings.h"

namespace game {

void VolumeSettings::Start() {
    PlayerSettings* settings = PlayerSettings::Instance();
    if (!settings) return;
    const PlayerSettings::Values& v = settings->Current();
    if (m_music) m_music->SetValueWithoutNotify(v.musicVolume);
    if (m_effects) m_effects->SetValueWithoutNotify(v.effectsVolume);
    if (m_voice) m_voice->SetValueWithoutNotify(v.voiceVolume);
    // Added after the values are set, so only later changes reach Apply.
    for (auto* s : {m_music.Get(), m_effects.Get(), m_voice.Get()})
        if (s) s->onValueChanged.AddListener(engine::WhileAlive(*this, [this](float) { Apply(); }));
}

void VolumeSettings::Apply() {
    PlayerSettings* settings = PlayerSettings::Instance();
    if (!settings) return;
    // A slider that is not set passes the current volume back, leaving it as it was.
    auto value = [](const Ref<engine::Slider>& s, float fallback) { return s ? s->Value() : fallback; };
    const PlayerSettings::Values& v = settings->Current();
    settings->SetVolumes(value(m_music, v.musicVolume), value(m_effects, v.effectsVolume),
                         value(m_voice, v.voiceVolume));
    m_changed = true;
}

void VolumeSettings::OnDestroy() {
    if (!m_changed) return;
    if (PlayerSettings* settings = PlayerSettings::Instance()) settings->Save();
}

} // namespace game
