/*
 * Keeps a list cursor and its visible window in step: a move first brings Index into range, then
 * Reform shifts the window just far enough to show it. The window runs from m_top up to but
 * excluding m_end.
 */
#include "game/foundation/ListPosition.h"

#include <algorithm>

namespace game {

int32_t ListPosition::Clamp(int32_t value, int32_t min, int32_t max) { return std::max(std::min(value, max), min); }

void ListPosition::SetCount(int32_t value) {
    m_count = std::max(0, value);
    Select(Index, false);
}

void ListPosition::SetHeight(int32_t value) {
    m_height = std::max(0, value);
    Reform();
}

void ListPosition::Select(int32_t index, bool isLoop) {
    if (m_count <= 0) {
        Index = 0;
        m_top = 0;
        m_end = 0;
        return;
    }
    if (isLoop) {
        // Limiting to one step outside the list makes any overshoot land on the opposite end: with
        // 5 items, -1 gives 4 and 5 or more gives 0.
        int32_t limited = Clamp(index, -1, m_count);
        Index = (limited + m_count) % m_count;
    } else {
        Index = std::max(std::min(index, m_count - 1), 0);
    }
    Reform();
}

// Wraps only from the last item; from index 3 of 5, three steps stop at 4.
void ListPosition::Next(int32_t steps, bool isLoop) { Select(Index + steps, isLoop && Index >= m_count - 1); }

void ListPosition::Back(int32_t steps, bool isLoop) { Select(Index - steps, isLoop && Index == 0); }

void ListPosition::Reform() {
    const int32_t h = Height();
    if (Index < m_top) m_top = std::max(0, Index);
    m_end = std::min(m_top + h, m_count);
    // With height 3, top 0 and Index 5 of 10, the end moves to 6 and the top to 3.
    if (Index + 1 >= m_end) m_end = std::min(Index + 1, m_count);
    m_top = std::max(0, m_end - h);
}

void ListPosition::Scroll(int32_t step) {
    if (m_count <= 0) return;
    const int32_t h = Height();
    int32_t newTop = Clamp(m_top + step, 0, std::max(0, m_count - h));
    Index = Clamp(Index + step, 0, m_count - 1);
    m_top = newTop;
    m_end = std::min(m_top + h, m_count);
    Reform();
}

} // namespace game
