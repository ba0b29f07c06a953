#pragma once
// The shortcut gaze button of the waiting place: when full it fades to black, records the
// viewpoints left unseen as bonus points and jumps straight to waiting for the answer. With --dev,
// the Z key takes it too.
#include "game/gameflow/StairCursor.h"

namespace game {

class IFader;

class ShortcutStairTarget : public StairCursor {
public:
    static constexpr float FADE_DURATION = 1.0f;

    // Scene-configured.
    Ref<IFader> m_fader;

    bool IsEnd() const { return m_isEnd; }

protected:
    void OnMaxRate() override;
    void Update() override;

private:
    void DeactivateOtherText();
    void SetBonusPoint();
    bool m_isEnd = false;
};

} // namespace game
