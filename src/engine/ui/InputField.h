#pragma once
// A one-line text entry. A click focuses it; typed text (SDL text input) is appended, Backspace
// removes the last character, Return, Escape or a click elsewhere ends the edit (onEndEdit), and so
// do the bound confirm and back: their gamepad buttons, and their keys unless they type (a letter
// bound to confirm types its letter).
// In IntegerNumber mode only digits are taken, and a minus sign at the start.
#include "engine/core/Event.h"
#include "engine/input/Bindings.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;      // 0: no limit (characters, not bytes)
    Ref<Text> textComponent;     // shows the text
    Ref<Graphic> placeholder;    // shown while the text is empty
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return m_text; }
    // Filtered by the content type and the limit, like typed text.
    void SetText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }

    bool IsFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typed text arrives here (Update feeds it from the input each frame).
    void Append(const std::string& typed);
    void Backspace();

    void OnPointerClick(PointerEventData&) override;
    void OnDeselect(PointerEventData&) override { DeactivateInputField(); }

protected:
    void Update() override;
    void Start() override { Show(); }

private:
    static bool EndsAnEdit(Action action);
    void Set(const std::string& t, bool notify);
    std::string Filter(const std::string& current, const std::string& typed) const;
    void Show();
    std::string m_text;
    bool m_focused = false;
    float m_caretTime = 0;
};

} // namespace engine
