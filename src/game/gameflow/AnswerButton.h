#pragma once
// The "watch again" button: replays the route once the last playback has ended.
#include "game/foundation/Engine.h"

namespace game {

class AnswerButton : public Component {
public:
    void OnClick();
};

} // namespace game
