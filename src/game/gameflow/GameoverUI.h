#pragma once
// The game-over interface of a time trial that ran out: fades in from black, plays the game-over
// voice, waits, fades out to black and ends (the game then returns to the main menu).
#include "game/foundation/Engine.h"
#include "game/foundation/Timer.h"

namespace game {

class UIFader;

class GameoverUI : public Component {
public:
    enum class States : int32_t { Idle = 0, FadeIn = 1, Wait = 2, FadeOut = 3, End = 4 };

    // Scene-configured.
    Ref<UIFader> m_fader;
    float m_fadeDuration = 1.0f;
    float m_waitDuration = 1.75f;

    bool IsEnd() const { return m_state == States::End; }
    States State() const { return m_state; }
    void OnTweenEnd();

protected:
    void Start() override;
    void Update() override;

private:
    Timer m_timer;
    States m_state = States::Idle;
};

} // namespace game
