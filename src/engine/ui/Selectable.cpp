/*
 * Tracks whether a control is interactable, hovered and pressed, and shows the outcome as a tint
 * on its target graphic. Code that changes a flag must call ApplyState() afterwards, since the
 * tint is only written there, from the state CurrentState() derives.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
    m_interactable = on;
    // Hover is kept, so a control switched on again under the pointer is highlighted at once.
    if (!on) m_pressed = false;
    ApplyState();
}

bool Selectable::IsInteractable() const { return m_interactable && IsActiveAndEnabled(); }

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: disabled hides a press, and a press hides the hover.
    if (!m_interactable) return State::Disabled;
    if (m_pressed) return State::Pressed;
    if (m_hovered) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color tint = colors.normalColor;
    switch (CurrentState()) {
    case State::Normal: tint = colors.normalColor; break;
    case State::Highlighted: tint = colors.highlightedColor; break;
    case State::Pressed: tint = colors.pressedColor; break;
    case State::Disabled: tint = colors.disabledColor; break;
    }
    g->tint = tint;
}

void Selectable::OnDisable() {
    // Cleared so the control does not come back highlighted or pressed.
    m_hovered = m_pressed = false;
    ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_hovered = true;
    ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    m_hovered = false;
    ApplyState();
}
void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    m_pressed = true;
    ApplyState();
}
void Selectable::OnPointerUp(PointerEventData&) {
    m_pressed = false;
    ApplyState();
}

} // namespace engine
