#pragma once
// A frames-per-second read-out on a 3D text mesh, refreshed once per interval, with the speed at
// which the gyroscope turns.
#include "game/foundation/Engine.h"

#include <cstdint>

namespace engine {
class TextMesh;
}

namespace game {

class TextMeshFpsCounter : public Component {
public:
    float m_updateInterval = 1.0f; // seconds, scene-configured

protected:
    void Start() override;
    void Update() override;

private:
    float m_accumulated = 0;
    float m_timeUntilNextInterval = 0;
    int32_t m_numFrames = 0;
    Ref<engine::TextMesh> m_text;
};

} // namespace game
