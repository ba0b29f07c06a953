#pragma once
// Using the UI without a pointer: arrow keys (a gamepad's d-pad) move a visible focus between the
// interactable controls under this object, Return (gamepad A) presses the focused one, Escape
// (gamepad B) presses the back control. Left and right step a focused slider. The focus stays inside
// the topmost open FocusScope (a window over the menu), and it shows only once a key has been used:
// a pointer press hides it again. A move goes to a control level with the focused one (the same
// row, or column) where there is one, the nearest straight ahead.
//
// While a navigator is enabled, the gamepad's A no longer doubles as a touch at the screen's centre
// (the UI system skips it): A presses the focused control instead.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

#include <vector>

namespace engine {

class Image;
class RectTransform;

// A group of controls that takes the focus while it is open (a window, a panel).
class FocusScope : public Component {
public:
    Ref<Selectable> firstSelected; // focused when the scope opens; the first control when not set
    Ref<Selectable> backControl;   // pressed by Escape / B; none: the navigator's own
};

class FocusNavigator : public Component {
public:
    Ref<Selectable> firstSelected;
    Ref<Selectable> backControl;
    Color frameColor{1, 0.8f, 0.3f, 1};
    float frameWidth = 4;    // canvas units
    float frameMargin = 6;   // around the control
    float sliderStep = 0.1f; // of a slider's range per press

    Selectable* Focused() const { return m_focused.Get(); }
    bool IsFocusVisible() const { return m_visible && m_focused; }
    void SetFocus(Selectable* s);
    // The controls the focus may go to now (inside the topmost open scope), in sibling order.
    std::vector<Selectable*> Candidates() const;
    // The candidate nearest to the focused control in a direction (x right, y up); nullptr at the edge.
    Selectable* Neighbour(const Vec2& direction) const;
    void Press(Selectable& s);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    FocusScope* TopScope() const;
    Selectable* FirstIn(FocusScope* scope) const;
    void ShowFrame();
    void HideFrame();
    void Move(const Vec2& direction);
    Ref<Selectable> m_focused;
    Ref<SceneObject> m_frame;
    Ref<FocusScope> m_scope;
    bool m_visible = false;
};

} // namespace engine
