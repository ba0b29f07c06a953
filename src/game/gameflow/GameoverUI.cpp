#include "game/gameflow/GameoverUI.h"

#include "game/foundation/ColorDefine.h"
#include "game/foundation/UIFader.h"
#include "game/persistence/SoundManager.h"

namespace game {

void GameoverUI::Start() {
    m_state = States::Idle;
    m_timer = Timer(m_waitDuration);
}

void GameoverUI::Update() {
    switch (m_state) {
    case States::Idle:
        m_state = States::FadeIn;
        if (m_fader) m_fader->StartFade(ColorDefine::BLACK, ColorDefine::TRANSPARENT_BLACK, m_fadeDuration, engine::WhileAlive(*this, [this] { OnTweenEnd(); }));
        else OnTweenEnd();
        break;
    case States::Wait:
        m_timer.Update(gameObject().GetWorld().GetTime().deltaTime);
        if (!m_timer.IsTimeUp()) break;
        m_state = States::FadeOut;
        if (m_fader) m_fader->StartFade(ColorDefine::TRANSPARENT_BLACK, ColorDefine::BLACK, m_fadeDuration, engine::WhileAlive(*this, [this] { OnTweenEnd(); }));
        else OnTweenEnd();
        break;
    default: break;
    }
}

void GameoverUI::OnTweenEnd() {
    if (m_state == States::FadeIn) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayVoice(SoundManager::VoiceType::Gameover);
        m_state = States::Wait;
    } else if (m_state == States::FadeOut) {
        m_state = States::End;
    }
}

} // namespace game
