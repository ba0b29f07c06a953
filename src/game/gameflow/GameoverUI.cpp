#include "game/gameflow/GameoverUI.h"

#include "engine/ui/Selectable.h"
#include "game/foundation/ColorDefine.h"
#include "game/foundation/UIFader.h"
#include "game/persistence/SoundManager.h"

namespace game {

void GameoverUI::Update() {
    // The buttons look pressable while the panel fades in (the fader's black takes the clicks meanwhile,
    // and Choose waits for it): only a choice made greys them out.
    for (auto& button : m_buttons)
        if (button) button->SetInteractable(m_state <= States::Choosing);
    if (m_state != States::Idle) return;
    m_state = States::FadeIn;
    Fade(ColorDefine::BLACK, ColorDefine::TRANSPARENT_BLACK);
}

void GameoverUI::Fade(const Color& from, const Color& to) {
    if (m_fader)
        m_fader->StartFade(from, to, m_fadeDuration, engine::WhileAlive(*this, [this] { OnTweenEnd(); }));
    else
        OnTweenEnd();
}

void GameoverUI::Choose(Choice choice) {
    if (m_state != States::Choosing || choice == Choice::None) return;
    m_choice = choice;
    m_state = States::FadeOut;
    Fade(ColorDefine::TRANSPARENT_BLACK, ColorDefine::BLACK);
}

void GameoverUI::OnTweenEnd() {
    if (m_state == States::FadeIn) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayVoice(SoundManager::VoiceType::Gameover);
        m_state = States::Choosing;
    } else if (m_state == States::FadeOut) {
        m_state = States::End;
    }
}

} // namespace game
