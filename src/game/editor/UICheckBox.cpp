/*
 * Keeps a number field in step with its toggle and shifts numbers by one between the field and the
 * map table.
 */
#include "game/editor/UICheckBox.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/editor/EditorTexts.h"
#include "game/editor/UINodeData.h"
#include "game/foundation/CSVReader.h"

namespace game {

engine::Toggle* UICheckBox::GetToggle() const {
    if (!m_isBound) {
        // Set whatever the lookup finds, so a box without a number field does not search its
        // children again.
        m_isBound = true;
        m_toggle = gameObject().GetComponent<engine::Toggle>();
        m_inputField = gameObject().GetComponentInChildren<engine::InputField>(true);
    }
    return m_toggle.Get();
}

engine::InputField* UICheckBox::Field() const {
    GetToggle();
    return m_inputField.Get();
}

bool UICheckBox::IsOn() const {
    return GetToggle() && GetToggle()->IsOn();
}

int UICheckBox::Value() const {
    int shown = 0;
    // "3" gives 2, while "0" lies below the first shown number and gives INVALID_ID.
    if (!Field() || !CSVReader::TryParseInt(Field()->text(), shown) || shown < editor_text::Shown(0))
        return UINodeData::INVALID_ID;
    return shown - editor_text::Shown(0);
}

void UICheckBox::SetToggle(bool isOn) {
    if (engine::Toggle* t = GetToggle()) t->SetIsOn(isOn);
    // Called directly, so the field is brought into line even when the toggle's state did not
    // change.
    OnToggle();
}

void UICheckBox::OnToggle() {
    engine::InputField* field = Field();
    if (!field) return;
    // Turning off discards the number, so a value has to be set after the toggle is turned on.
    if (!IsOn()) field->SetText("");
    field->gameObject().SetActive(IsOn());
}

void UICheckBox::SetInputField(int data) {
    if (engine::InputField* field = Field()) field->SetText(editor_text::ShownText(data));
}

} // namespace game
