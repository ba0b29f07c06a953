#pragma once
// A toggle of the property panel, with an optional number field among its children that is shown
// exactly while the toggle is on (and reads "-1", none, while it is off).
#include "game/foundation/Engine.h"

namespace engine {
class InputField;
class Toggle;
} // namespace engine

namespace game {

class UICheckBox : public Component {
public:
    bool HasInputField() const { return Field() != nullptr; }
    bool IsOn() const;
    // The field's number; −1 (none) when it holds no integer (cleared, a lone minus) or there is no field.
    int Value() const;

    void SetToggle(bool isOn);
    void OnToggle();
    void SetInputField(int data);

    // Its own toggle and the number field among its children (found on first use, so the panel may
    // set a box before the box's first frame).
    engine::Toggle* GetToggle() const;
    engine::InputField* Field() const;

private:
    mutable Ref<engine::Toggle> m_toggle;
    mutable Ref<engine::InputField> m_inputField;
    mutable bool m_isBound = false;
};

} // namespace game
