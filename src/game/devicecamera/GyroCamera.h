#pragma once
// Turns the camera with the device: the input's view attitude (a real gyroscope's, already turned
// into the world's frame by the input module, or the desktop's mouse-look) becomes the camera's
// local rotation. After its start it switches itself off unless told to stay on; the scenes switch
// it on when the camera should follow the device (and pausing switches it off).
#include "game/foundation/Engine.h"

namespace game {

class GyroCamera : public Component {
public:
    bool m_isDisableAfterStart = true; // scene-configured

    bool IsSupported() const { return m_isSupported; }

protected:
    void Start() override;
    void Update() override;

private:
    Transform* m_transform = nullptr;
    bool m_isSupported = false;
};

} // namespace game
