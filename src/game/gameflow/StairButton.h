#pragma once
// A level button of a 3D menu, pressed by gaze: selects its level and loads its scene.
#include "game/gameflow/StairCursor.h"

namespace game {

class StairButton : public StairCursor {
public:
    // Scene-configured.
    int m_levelToLoad = 0;
    int m_sceneIndexToLoad = 0;

    void ChangeScene();

protected:
    void OnMaxRate() override;
};

} // namespace game
