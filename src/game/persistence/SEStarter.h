#pragma once
// Plays one effect when a scene event fires (bind PlaySE to it), then removes itself.
#include "game/foundation/Engine.h"
#include "game/persistence/SoundManager.h"

namespace game {

class SEStarter : public Component {
public:
    SoundManager::SEType m_seTpPlay = SoundManager::SEType::SE_CLICK; // scene-configured

    void PlaySE();
};

} // namespace game
