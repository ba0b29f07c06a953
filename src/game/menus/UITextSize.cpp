/*
 * Draws UI texts at their design size times the player's factor. Set stores the design on the
 * text's UITextSize, adding one if absent, and Apply derives the font size and shrink limit from
 * it. Each scaling starts from the stored design, so repeated changes do not add up.
 */
#include "game/menus/UITextSize.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/persistence/GameData.h"

#include <algorithm>
#include <cmath>

namespace game {

float UITextSize::Factor() {
    return GameData::CurrentAccessibility().TextScale();
}

int UITextSize::Scaled(int designSize) {
    return static_cast<int>(std::lround(static_cast<float>(designSize) * Factor()));
}

float UITextSize::Scaled(float designSize) {
    return designSize * Factor();
}

engine::Text& UITextSize::Set(engine::Text& text, int designSize) {
    auto* size = text.gameObject().GetComponent<UITextSize>();
    if (!size) size = &text.gameObject().AddComponent<UITextSize>();
    size->m_designSize = designSize;
    // Read only before the first Apply, which overwrites minShrink with a scaled value.
    if (size->m_appliedSize < 0) size->m_designShrink = text.minShrink;
    size->m_appliedSize = -1;
    size->Apply();
    return text;
}

int UITextSize::FullSize(const engine::Text& text, int otherwise) {
    const auto* size = text.gameObject().GetComponent<UITextSize>();
    return size ? Scaled(size->m_designSize) : otherwise;
}

void UITextSize::ApplyToAll() {
    for (UITextSize* size : World::Current().FindObjectsOfType<UITextSize>(true))
        size->Apply();
}

// Design 20 with shrink 0.8 at factor 1.5 gives size 30 and limit 0.8 * 20 / 30 = 0.533: the least
// drawn size stays 16.
void UITextSize::Apply() {
    auto* text = gameObject().GetComponent<engine::Text>();
    const int size = Scaled(m_designSize);
    if (!text || size == m_appliedSize) return;
    text->fontSize = size;
    // Where its rectangle cannot grow, a larger text may shrink as far as it could at Normal: never
    // cut where the normal size is not.
    if (size > 0) text->minShrink = std::min(1.0f, m_designShrink * static_cast<float>(m_designSize) / static_cast<float>(size));
    m_appliedSize = size;
}

} // namespace game
