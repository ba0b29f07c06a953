#pragma once
// The game-over interface of a time trial that ran out: fades in from black, plays the game-over
// voice, and waits for the player's choice (try the level again, or back to the menu); then fades
// out to black and ends with that choice.
#include "game/foundation/Engine.h"

#include <vector>

namespace engine {
class Selectable;
}

namespace game {

class UIFader;

class GameoverUI : public Component {
public:
    enum class States : int32_t { Idle = 0, FadeIn = 1, Choosing = 2, FadeOut = 3, End = 4 };
    enum class Choice : int32_t { None = 0, TryAgain = 1, ToMenu = 2 };

    // Scene-configured.
    Ref<UIFader> m_fader;
    float m_fadeDuration = 1.0f;
    // The choice's buttons: they take presses only while the choice is open.
    std::vector<Ref<engine::Selectable>> m_buttons;

    bool IsEnd() const { return m_state == States::End; }
    States State() const { return m_state; }
    Choice Chosen() const { return m_choice; }
    // A button's press: taken once, while the choice is open.
    void Choose(Choice choice);
    void OnTweenEnd();

protected:
    void Update() override;

private:
    // Fades the screen; the fade's end moves the state on (at once without a fader).
    void Fade(const Color& from, const Color& to);

    States m_state = States::Idle;
    Choice m_choice = Choice::None;
};

} // namespace game
