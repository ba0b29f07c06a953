#pragma once
// Starts a piece of music when its scene starts, unless it is already playing, then removes itself.
#include "game/foundation/Engine.h"
#include "game/persistence/SoundManager.h"

namespace game {

class BgmStarter : public Component {
public:
    SoundManager::BGMType m_bgmToPlay = SoundManager::BGMType::Menu; // scene-configured

protected:
    void Start() override;
};

} // namespace game
