/*
 * Turns a pointer place or an assigned number into a clamped value and anchors the fill and handle
 * to it. Pointer and normalized input both end in Set, which moves the visuals before it raises
 * onValueChanged.
 */
#include "engine/ui/Slider.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero; the slider then shows empty.
    if (maxValue == minValue) return 0;
    return std::clamp((m_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An unchanged value raises no event, but the public bounds may have moved, so the visuals are
    // still refreshed.
    if (v == m_value) {
        UpdateVisuals();
        return;
    }
    m_value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (RectTransform* f = fillRect.Get()) f->SetAnchors({0, 0}, {t, 1});
    if (RectTransform* h = handleRect.Get()) h->SetAnchors({t, 0}, {t, 1});
}

void Slider::FromPointer(const PointerEventData& e) {
    if (!IsInteractable()) return;
    auto& rt = RectOf(gameObject());
    Vec2 local;
    if (!rt.ScreenToLocal(e.position, local)) return;
    UiRect r = rt.Rect();
    if (r.width <= 0) return;
    SetNormalizedValue(std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) { FromPointer(e); }

} // namespace engine
