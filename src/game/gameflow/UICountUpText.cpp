/*
 * Counts in a coroutine, one step per frame, and shows the exact target before the end event
 * fires.
 */
#include "game/gameflow/UICountUpText.h"

#include <string>

namespace game {

void UICountUpText::StartCounting() {
    m_isCounting = true;
    StartTask(CountUp());
}

Task UICountUpText::CountUp() {
    // A target of 150 over 60 frames steps by 150 / 60 + 1 = 3; without the + 1, a target below 60
    // would never advance.
    const int step = (m_durationFrames > 0 ? m_target / m_durationFrames : 0) + 1;
    for (int i = 0; i < m_target; i += step) {
        Show(i);
        co_await EndOfFrame{};
    }
    Show(m_target);
    m_isCounting = false;
    m_onCountupEndEvent.Invoke();
}

void UICountUpText::Show(int value) {
    if (m_text) m_text->SetText(std::to_string(value));
}

} // namespace game
