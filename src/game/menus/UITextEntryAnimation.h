#pragma once
// The entry animation of a UI text: the text takes the fade's colour (its child graphics too when
// asked), and the entry's end event runs once the fade has finished.
#include "engine/ui/Text.h"
#include "game/menus/UIEntryAnimation.h"

namespace game {

class UITextEntryAnimation : public UIEntryAnimation<engine::Text> {
public:
    bool m_isChangeChildColour = false;

    void UpdateColour() override {
        const Color c = m_colourTweener->CurrentValue;
        ColourTarget(c);
        if (m_isChangeChildColour) ColourChildren(c);
        if (!m_colourTweener->IsActive) m_onEntryEnd.Invoke();
    }
};

} // namespace game
