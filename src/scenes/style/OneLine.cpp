#include "scenes/style/OneLine.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace scenes::style {

void OneLine::Awake() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) {
        text->wrap = false;
        m_fullSize = text->fontSize;
    }
}

void OneLine::LateUpdate() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!text || m_fullSize <= 0) return;
    const float room = engine::RectOf(gameObject()).Rect().width;
    if (room <= 0 || (room == m_measuredRoom && text->text() == m_measuredText)) return;
    m_measuredRoom = room;
    m_measuredText = text->text();
    // The width scales with the size, so one measurement at the full size gives the size that fits.
    text->fontSize = m_fullSize;
    const float wide = text->PreferredWidth();
    if (wide > room) text->fontSize = std::max(m_leastFontSize, static_cast<int>(m_fullSize * room / wide));
}

} // namespace scenes::style
