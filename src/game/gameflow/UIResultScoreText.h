#pragma once
// The time-trial result: the seconds left and the score they give, both counting up.
#include "game/foundation/Engine.h"

namespace game {

class UICountUpText;
class UITextEntryAnimation;

class UIResultScoreText : public Component {
public:
    // Scene-configured.
    Ref<UITextEntryAnimation> m_timeTextRoot;
    Ref<UITextEntryAnimation> m_scoreTextRoot;
    Ref<UICountUpText> m_remainingTimeText;
    Ref<UICountUpText> m_scoreText;

    bool IsEnd() const { return m_isEnd; }
    // Bound to the score counter's end event.
    void OnScoreEnd() { m_isEnd = true; }
    void Close();
    static void CloseText(UITextEntryAnimation& text);

protected:
    void Start() override;

private:
    bool m_isEnd = false;
};

} // namespace game
