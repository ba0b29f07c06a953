#pragma once
// The row of viewing-time buttons: each writes its duration into the play settings at once (and the
// settings file), and the current choice is drawn in the disabled look.
#include "game/foundation/Engine.h"

#include <string>

namespace engine {
class Button;
}

namespace game {

class TimeSettingButton : public Component {
public:
    // Scene-configured.
    int32_t m_duration = 60;
    bool m_isUnlimited = false;
    std::string m_unlimitedText;
    int32_t m_unlimitedTextScale = 2;

    void OnClick();
    void SetupText();
    void SetButtonDisplay(bool isSelected);

protected:
    void Start() override;

private:
    Ref<engine::Button> m_button;
};

class TimeButtonRoot : public Component {
public:
    void SetupAllButtons(Transform* selectedButton);
};

} // namespace game
