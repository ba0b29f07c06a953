/*
 * Keeps the text of a focused field in m_text and mirrors it into a Text component. Typed, pasted
 * or assigned text passes through Filter, and a real change then runs Show before onValueChanged,
 * so listeners find the display up to date. Update drives the edit while the field has focus: it
 * takes typed text first, then Backspace, then the keys and buttons that end it. Ending can arrive
 * through the selection or directly, and DeactivateInputField lets only the first through.
 */
#include "engine/ui/InputField.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"

#include <cmath>

namespace engine {

// Returns current plus the accepted part of typed. In IntegerNumber mode with a limit of 5, "12"
// and "3a456" give "12345": the letter is skipped and the 6 is over the limit.
std::string InputField::Filter(const std::string& current, const std::string& typed) const {
    std::u32string have = utf8::Decode(current);
    std::string out = current;
    for (char32_t c : utf8::Decode(typed)) {
        if (characterLimit > 0 && static_cast<int>(have.size()) >= characterLimit) break;
        if (c < 0x20 || c == 0x7F) continue; // control characters never enter the text
        if (contentType == ContentType::IntegerNumber) {
            bool digit = c >= U'0' && c <= U'9';
            bool sign = c == U'-' && have.empty();
            if (!digit && !sign) continue;
        }
        have.push_back(c);
        utf8::Append(out, c);
    }
    return out;
}

void InputField::Set(const std::string& t, bool notify) {
    // Filtering against an empty string replaces the whole text, so a leading minus and the full
    // limit are available again.
    std::string filtered = Filter("", t);
    if (filtered == m_text) return;
    m_text = std::move(filtered);
    Show();
    if (notify) onValueChanged.Invoke(m_text);
}

void InputField::Append(const std::string& typed) {
    std::string next = Filter(m_text, typed);
    if (next == m_text) return;
    m_text = std::move(next);
    Show();
    onValueChanged.Invoke(m_text);
}

void InputField::Backspace() {
    if (m_text.empty()) return;
    utf8::PopBack(m_text);
    Show();
    onValueChanged.Invoke(m_text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    m_focused = true;
    m_caretTime = 0;
    Show();
}

void InputField::DeactivateInputField() {
    // This guard keeps onEndEdit to one call per edit. Focus is cleared before the event, so a
    // listener that calls back in here returns at once.
    if (!m_focused) return;
    m_focused = false;
    Show();
    onEndEdit.Invoke(m_text);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

namespace {
// A key that types a character (or edits the text) belongs to the field, whatever it is bound to.
bool TypesInAField(Key key) {
    return (key >= Key::A && key <= Key::Z) || (key >= Key::Num0 && key <= Key::Num9) || key == Key::Space ||
           key == Key::Minus || key == Key::Equals || key == Key::Backspace || key == Key::Delete;
}
} // namespace

// Besides Return and Escape, the player's own confirm and back end an edit: their gamepad buttons,
// and their keys unless those type (a letter bound to confirm types its letter here).
bool InputField::EndsAnEdit(Action action) {
    const Bindings& bindings = Input::CurrentBindings();
    const PadButton pad = bindings.PadOf(action);
    if (pad != PadButton::None && Input::GetPadButtonDown(pad)) return true;
    const Key key = bindings.KeyOf(action);
    return key != Key::Unknown && !TypesInAField(key) && Input::GetKeyDown(key);
}

void InputField::Update() {
    if (!m_focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    if (const std::string& typed = Input::TextInput(); !typed.empty()) Append(typed);
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Escape) || EndsAnEdit(Action::Confirm) ||
        EndsAnEdit(Action::Back)) {
        if (auto* ui = gameObject().GetWorld().GetModule<UISystem>(); ui && ui->Selected() == &gameObject())
            ui->SetSelected(nullptr); // sends OnDeselect, which ends the edit
        // Does nothing if the deselect has already ended the edit; it is needed for a field that
        // was focused without being selected.
        DeactivateInputField();
        return;
    }
    m_caretTime += gameObject().GetWorld().GetTime().deltaTime;
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) {
        // The caret shows for the first half of each second: at 2.3 it is visible, at 2.7 hidden.
        // It is added only to the displayed string, never to m_text.
        bool caret = m_focused && std::fmod(m_caretTime, 1.0f) < 0.5f;
        t->SetText(caret ? m_text + "|" : m_text);
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(m_text.empty() && !m_focused);
}

} // namespace engine
