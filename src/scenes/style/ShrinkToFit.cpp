#include "scenes/style/ShrinkToFit.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/UITextSize.h"

#include <algorithm>

namespace scenes::style {

namespace {
constexpr int kStep = 2; // font sizes tried on the way down
}

void ShrinkToFit::Start() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) {
        if (m_oneLine) text->wrap = false;
        m_fullSize = text->fontSize;
    }
}

void ShrinkToFit::LateUpdate() {
    auto* text = gameObject().GetComponent<engine::Text>();
    if (!text) return;
    // The player's text size may change while the screen is open: the full size follows it.
    const int full = game::UITextSize::FullSize(*text, m_fullSize);
    const engine::UiRect r = engine::RectOf(gameObject()).Rect();
    const engine::Vec2 room = r.Size();
    if (full <= 0 || room.x <= 0 || room.y <= 0 ||
        (room == m_measuredRoom && text->text() == m_measuredText && full == m_fullSize))
        return;
    m_measuredRoom = room;
    m_measuredText = text->text();
    m_fullSize = full;
    text->fontSize = m_fullSize;
    if (m_oneLine) {
        // The line's width and height scale with the size, so one measurement at the full size
        // gives the size that fits.
        const float scale = std::min({1.0f, room.x / std::max(1.0f, text->PreferredWidth()),
                                      room.y / std::max(1.0f, text->PreferredHeight())});
        if (scale < 1) text->fontSize = std::max(m_leastFontSize, static_cast<int>(m_fullSize * scale));
        return;
    }
    // Wrapped lines change where they break as the size falls, so each size is laid out in turn.
    while (text->fontSize > m_leastFontSize && text->PreferredHeight() > room.y)
        text->fontSize = std::max(m_leastFontSize, text->fontSize - kStep);
}

} // namespace scenes::style
