#include "game/devicecamera/GyroCamera.h"

#include "engine/input/Input.h"

namespace game {

void GyroCamera::Start() {
    m_transform = &transform();
    m_isSupported = engine::Input::GyroSupported();
    if (m_isSupported) engine::Input::SetGyroEnabled(true);
    // In the head-mounted viewer the head is tracked by this same component (there is no other
    // head tracker), so it stays on there whatever the scene asked.
    if (!m_isDisableAfterStart || engine::Input::HeadMountedViewer()) return;
    SetEnabled(false);
}

void GyroCamera::Update() {
    // Asked every frame, not only at the start: a gamepad's gyroscope can be plugged in, and a
    // script's first attitude can come, after the camera started.
    if (!m_isSupported && engine::Input::GyroSupported()) {
        m_isSupported = true;
        engine::Input::SetGyroEnabled(true);
    }
    if (m_isSupported && m_transform) m_transform->SetLocalRotation(engine::Input::GyroAttitude());
}

} // namespace game
