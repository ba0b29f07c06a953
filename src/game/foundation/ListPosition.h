#pragma once
// A cursor over a list with a visible window of `Height` items (menus stepping through choices).
#include <cstdint>

namespace game {

class ListPosition {
public:
    int32_t Index = 0;

    int32_t Count() const { return m_count; }
    void SetCount(int32_t value);
    int32_t Height() const { return m_height > 0 ? m_height : m_count; }
    void SetHeight(int32_t value);
    int32_t Offset() const { return Index - m_top > 0 ? Index - m_top : 0; }
    int32_t Top() const { return m_top; }

    void Select(int32_t index, bool isLoop);
    void Next(int32_t steps, bool isLoop);
    void Back(int32_t steps, bool isLoop);
    void Reform();
    // Moves the selection by `step` (clamped to the list) and shifts the window by as much as fits.
    void Scroll(int32_t step);
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    void GetRange(int32_t& start, int32_t& end) const {
        start = m_top;
        end = m_end;
    }

private:
    int32_t m_count = 0;
    int32_t m_height = 0;
    int32_t m_top = 0;
    int32_t m_end = 0;
};

} // namespace game
