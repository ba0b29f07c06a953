#pragma once
// The button of the wait-answer interface: asks the game for the answer. The interface goes away
// only when the game took the request; a press while the answer is still being prepared leaves the
// button there, so the player can press again.
#include "game/foundation/Engine.h"

namespace game {

class WaitAnswerButton : public Component {
public:
    void OnClick();
};

} // namespace game
