#pragma once
// Pans the main camera over the revealed 2D map with one finger (on the desktop: a drag with the
// left button), coasts for a moment after a flick, and keeps the camera within bounds around where
// it stood when the control started.
#include "engine/input/Input.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Tweener.h"

namespace engine {
class Camera;
}

namespace game {

class TouchCameraControl : public Component {
public:
    TouchCameraControl() : m_inertiaTweener(MakeFloatTweener()) {}

    // Scene-configured.
    float m_moveSensitivityX = 1;
    float m_moveSensitivityY = 1;
    bool m_isInvertMoveX = false;
    bool m_isInvertMoveY = false;
    float m_mapWidth = 60;
    float m_mapHeight = 40;
    float m_inertiaDuration = 1;
    float m_minScrollSpeed = 100;  // pixels per second
    float m_maxScrollSpeed = 5000; // pixels per second

    void UpdateMove(const engine::Touch& touch);
    // The coasting after a flick; called every frame, before the bounds are applied.
    void UpdateScroll();

    float ScrollVelocity() const { return m_scrollVelocity; }
    bool IsCoasting() const { return m_inertiaTweener.IsActive; }

protected:
    void Start() override;
    void Update() override;

private:
    void ClampToBounds();

    Ref<engine::Camera> m_camera;
    float m_scrollVelocity = 0;
    Vec2 m_scrollDirection{0, 0};
    Vec3 m_startPosition{0, 0, 0};
    Tweener<float> m_inertiaTweener;
    float m_defaultFov = 60;
};

} // namespace game
