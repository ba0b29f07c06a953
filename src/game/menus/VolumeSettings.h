#pragma once
// The three volume sliders of the settings window: music, effects and voices. A move is heard at
// once; the settings file is written when the window goes.
#include "game/foundation/Engine.h"

namespace engine {
class Slider;
}

namespace game {

class VolumeSettings : public Component {
public:
    // Scene-configured.
    Ref<engine::Slider> m_music, m_effects, m_voice;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
    bool m_changed = false;
};

} // namespace game
