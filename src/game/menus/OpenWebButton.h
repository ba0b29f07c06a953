#pragma once
// Opens the game's web page in the browser. The scenes leave the button out when no address is set.
#include "game/foundation/Engine.h"

#include <string>

namespace game {

class OpenWebButton : public Component {
public:
    std::string m_url; // scene-configured
    void OnClick();
};

} // namespace game
