#pragma once
// A number that counts up from 0 to its target over about m_durationFrames frames, then fires its
// end event (the score and the time left after a time trial).
#include "engine/ui/Text.h"
#include "game/foundation/Engine.h"

namespace game {

class UICountUpText : public Component {
public:
    // Scene-configured.
    int m_durationFrames = 60;
    bool m_isCountOnStart = false;
    Event<> m_onCountupEndEvent;

    int Target() const { return m_target; }
    bool IsCounting() const { return m_isCounting; }
    void SetTarget(int target) { m_target = target > 0 ? target : 0; }
    void StartCounting();
    Task CountUp();

protected:
    void Awake() override { m_text = gameObject().GetComponent<engine::Text>(); }
    void Start() override {
        if (m_isCountOnStart) StartCounting();
    }

private:
    void Show(int value);

    int m_target = 0;
    bool m_isCounting = false;
    Ref<engine::Text> m_text;
};

} // namespace game
