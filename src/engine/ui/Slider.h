#pragma once
// A horizontal slider: a fill rectangle grows from the left and a handle follows the value; a press
// or drag on the slider sets the value from the pointer's place.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;   // stretched from the left edge to the value
    Ref<RectTransform> handleRect; // its anchors sit at the value
    Event<float> onValueChanged;

    float Value() const { return m_value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData&) override {}

protected:
    void Start() override { UpdateVisuals(); }

private:
    void Set(float v, bool notify);
    void FromPointer(const PointerEventData& e);
    void UpdateVisuals();
    float m_value = 0;
};

} // namespace engine
