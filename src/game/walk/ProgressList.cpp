/*
 * Stacks the rows, each followed by its details when open, from the top of the content and sizes
 * the content to fit. Toggle lays everything out before it scrolls, because ShowInView works from
 * the new positions. LateUpdate brings a row into view when visible focus moves onto it.
 */
#include "game/walk/ProgressList.h"

#include "engine/ui/FocusNavigator.h"

#include <algorithm>

namespace game {

namespace {
float Height(const engine::RectTransform& rect) { return rect.SizeDelta().y; }
void PlaceFromTop(engine::RectTransform& rect, float y) {
    // Anchored to the parent's top edge across its full width, so a distance y downwards is the
    // position -y.
    rect.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -y}, {0, Height(rect)});
}
} // namespace

void ProgressList::Toggle(size_t index) {
    if (index >= m_entries.size() || !m_entries[index].details) return;
    SceneObject& details = m_entries[index].details->gameObject();
    details.SetActive(!details.ActiveSelf());
    Relayout();
    if (details.ActiveSelf()) ShowInView(*m_entries[index].details);
}

bool ProgressList::IsExpanded(size_t index) const {
    return index < m_entries.size() && m_entries[index].details && m_entries[index].details->gameObject().ActiveSelf();
}

void ProgressList::Relayout() {
    float y = 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (i > 0) y += m_gap;
        if (engine::RectTransform* row = m_entries[i].row.Get()) {
            PlaceFromTop(*row, y);
            y += Height(*row);
        }
        if (IsExpanded(i)) {
            PlaceFromTop(*m_entries[i].details, y);
            y += Height(*m_entries[i].details);
        }
    }
    if (engine::RectTransform* content = m_content.Get()) {
        // The content's y is the scrolled distance; it is carried over so that a toggle does not
        // jump back to the top.
        const float scrolled = content->AnchoredPosition().y;
        content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, scrolled}, {0, y});
    }
}

// Scrolls the least that shows the whole rectangle (its top first when it is taller than the view).
void ProgressList::ShowInView(const engine::RectTransform& rect) {
    engine::RectTransform* content = m_content.Get();
    engine::ScrollRect* scroll = m_scroll.Get();
    if (!content || !scroll) return;
    const float view = engine::RectOf(scroll->gameObject()).Rect().height;
    const float top = -rect.AnchoredPosition().y, bottom = top + Height(rect);
    float scrolled = content->AnchoredPosition().y;
    // With a view of 100 scrolled to 0, a rectangle from 80 to 130 scrolls to 30. One from 80 to
    // 230 gives 130 first, and the next test takes it back to 80.
    if (bottom > scrolled + view) scrolled = bottom - view;
    if (top < scrolled) scrolled = top;
    // Content shorter than the view would make the upper limit negative; max keeps it at 0, as
    // clamp needs ordered bounds.
    scrolled = std::clamp(scrolled, 0.0f, std::max(0.0f, Height(*content) - view));
    scroll->StopMovement();
    content->SetAnchoredPosition({0, scrolled});
}

void ProgressList::LateUpdate() {
    auto* navigator = gameObject().GetComponentInParent<engine::FocusNavigator>();
    engine::Selectable* focused = navigator && navigator->IsFocusVisible() ? navigator->Focused() : nullptr;
    // Acting only on a change of focus lets the player scroll away from the focused row.
    if (focused == m_shownFocus.Get()) return;
    m_shownFocus = focused;
    for (const Entry& e : m_entries)
        if (e.row && focused && &e.row->gameObject() == &focused->gameObject()) ShowInView(*e.row);
}

} // namespace game
