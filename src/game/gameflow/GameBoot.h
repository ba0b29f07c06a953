#pragma once
// The component of the boot scene with which the program starts: keeps the screen awake, waits
// its frames, sets 60 frames per second and loads the next scene.
#include "game/foundation/Engine.h"
#include "game/foundation/SceneTypes.h"

namespace game {

class GameBoot : public Component {
public:
    SceneTypes m_sceneToLoad = SceneTypes::Title; // scene-configured
    int m_waitFrames = 0;                         // scene-configured
    int m_frameCount = 0;

protected:
    void Start() override;
    void Update() override;

private:
    bool m_done = false;
};

} // namespace game
