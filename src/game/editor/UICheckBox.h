#pragma once
// A toggle of the property panel, with an optional number field among its children that is shown
// exactly while the toggle is on (and is empty, none, while it is off). The field shows a view or
// ghost number as players count, from 1; Value() and SetInputField() speak the map table's numbers.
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
    // The field's number; −1 (none) when it holds no number from 1 up (cleared, 0, a lone minus)
    // or there is no field.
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
