#pragma once
// Shows its content only while the level is in one of the given states: the mode badge during
// play, the tutorial's controls line while a viewpoint is viewed.
#include "game/foundation/Engine.h"
#include "game/gameflow/GameStateManager.h"

#include <vector>

namespace game {

class ShownInStates : public Component {
public:
    // Scene-configured.
    Ref<SceneObject> m_content;
    std::vector<GameStateManager::States> m_states;

protected:
    void LateUpdate() override;
};

} // namespace game
