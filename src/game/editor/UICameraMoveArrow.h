#pragma once
// An arrow button that moves the preview camera: a click moves it one step at once, and held past a
// short delay it keeps moving until released; on the desktop its key (an arrow key) does the same.
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "game/foundation/Engine.h"

#include <optional>
#include <vector>

namespace game {

class UICameraMoveArrow : public Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    // Scene-configured. No targets: the main camera.
    std::vector<Ref<SceneObject>> m_moveTarget;
    Vec3 m_moveDirection{0, 0, 0};
    float m_moveSpeed = 0;  // world units per second while held
    float m_step = 0;       // world units a press moves at once
    float m_holdDelay = 0;  // seconds a press is held before the camera keeps moving
    std::optional<engine::Action> m_action; // its key or button (as bound) moves the camera too

    bool IsMoving() const { return m_isMoving; }
    // The press: one step now, then moving once held past the delay.
    void MoveCamera();
    void StopCamera() { m_isMoving = false; }

    void OnPointerDown(engine::PointerEventData&) override { MoveCamera(); }
    void OnPointerUp(engine::PointerEventData&) override { StopCamera(); }

protected:
    void Start() override;
    void Update() override;

private:
    void Move(float distance);
    bool m_isMoving = false;
    float m_heldTime = 0;
};

} // namespace game
