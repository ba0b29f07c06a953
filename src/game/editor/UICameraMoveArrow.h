#pragma once
// An arrow button that moves the preview camera while it is held; on the desktop its key (an
// arrow key) does the same.
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "game/foundation/Engine.h"

#include <vector>

namespace game {

class UICameraMoveArrow : public Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    // Scene-configured. No targets: the main camera.
    std::vector<Ref<SceneObject>> m_moveTarget;
    Vec3 m_moveDirection{0, 0, 0};
    float m_moveSpeed = 0;
    engine::Key m_key = engine::Key::Unknown;

    bool IsMoving() const { return m_isMoving; }
    void MoveCamera() { m_isMoving = true; }
    void StopCamera() { m_isMoving = false; }

    void OnPointerDown(engine::PointerEventData&) override { MoveCamera(); }
    void OnPointerUp(engine::PointerEventData&) override { StopCamera(); }

protected:
    void Start() override;
    void Update() override;

private:
    bool m_isMoving = false;
};

} // namespace game
