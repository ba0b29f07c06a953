#pragma once
// A UI text whose transparency pulses for ever.
#include "engine/ui/Text.h"
#include "game/menus/BaseFadeLoopText.h"

namespace game {

class UIFadeLoopText : public BaseFadeLoopText<engine::Text> {
public:
    void SetupTextComponent() override { m_text = gameObject().GetComponent<engine::Text>(); }
    void UpdateTextColour() override {
        if (m_text && m_colourTweener) m_text->color = m_colourTweener->CurrentValue;
    }
};

} // namespace game
