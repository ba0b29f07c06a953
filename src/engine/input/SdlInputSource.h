#pragma once
// Input from SDL events: keys, mouse (the left button is also touch 0), touch fingers, a gamepad's
// right stick and d-pad (as the arrow keys), its A (a touch at the centre and Return) and B (Escape),
// and a view attitude steered by mouse-look (right button held), arrow keys or the stick — the
// desktop's stand-in for a phone's gyroscope. Where SDL reports a real gyroscope (the device's or a
// game controller's), its attitude turns the view too (see DeviceAttitude.h).
#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

class SdlInputSource : public InputSource {
public:
    SdlInputSource();
    ~SdlInputSource() override;
    // Called by the window loop for every SDL event before the frame runs.
    void Handle(const SDL_Event& e, int windowHeight);
    void Poll(InputState& next, int frame, float deltaTime) override;
    // The view goes on from the attitude given so far (where no sensor gives it whole).
    void ContinueFrom(const InputState& state) override;
    void Recentre() override;
    void SetScreenSize(Vec2 size) { m_screen = size; }
    // A sensor that reports the attitude itself rather than turn rates (the browser's
    // deviceorientation): from now on it is the device's attitude, in the gyroscope's frame.
    void SetDeviceAttitude(const Quat& deviceAttitude);

    struct Pending;

private:
    Pending* m_p;
    Vec2 m_screen{1280, 720};
};

} // namespace engine
