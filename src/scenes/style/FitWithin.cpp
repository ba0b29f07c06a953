/*
 * Remembers the size found at Awake and refits from it in LateUpdate, so a size set on the
 * rectangle later is overwritten.
 */
#include "scenes/style/FitWithin.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace scenes::style {

void FitWithin::Awake() { m_wanted = engine::RectOf(gameObject()).SizeDelta(); }

void FitWithin::LateUpdate() {
    engine::RectTransform& rect = engine::RectOf(gameObject());
    // A parent 300 wide with the 16 margin leaves 268.
    const engine::Vec2 room = rect.ParentSize() - m_margin * 2.0f;
    const engine::Vec2 size{std::min(m_wanted.x, std::max(0.0f, room.x)), std::min(m_wanted.y, std::max(0.0f, room.y))};
    if (size != rect.SizeDelta()) rect.SetSizeDelta(size);
}

} // namespace scenes::style
