#pragma once
// Base of the controls: interactable flag and colour states of a target graphic
// (normal, highlighted under the pointer, pressed, disabled), shown as the graphic's tint, which
// multiplies its own colour.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Ref<Graphic> targetGraphic; // the graphic on the same object when not set
    ColorBlock colors;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool on);
    // Interactable, enabled and active.
    bool IsInteractable() const;
    State CurrentState() const;

    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;

protected:
    void Awake() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    void ApplyState();

private:
    bool m_interactable = true;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace engine
