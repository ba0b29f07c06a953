#pragma once
// An on/off switch: a click flips it; `graphic` (a check mark, a bullet) shows while it is on.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnPointerClick(PointerEventData&) override {
        if (IsInteractable()) SetIsOn(!m_isOn);
    }

protected:
    void Start() override { ShowGraphic(); }
    void OnEnable() override {
        Selectable::OnEnable();
        ShowGraphic();
    }

private:
    void Set(bool on, bool notify) {
        if (m_isOn == on) return;
        m_isOn = on;
        ShowGraphic();
        if (notify) onValueChanged.Invoke(on);
    }
    void ShowGraphic() {
        if (Graphic* g = graphic.Get()) g->SetEnabled(m_isOn);
    }
    bool m_isOn = false;
};

} // namespace engine
