#pragma once
// The entry animation of a UI image: the image and every graphic below it take the fade's colour
// (as a tint over their own).
#include "engine/ui/Image.h"
#include "game/menus/UIEntryAnimation.h"

namespace game {

class UIImageEntryAnimation : public UIEntryAnimation<engine::Image> {
public:
    void UpdateColour() override {
        const Color c = m_colourTweener->CurrentValue;
        ColourTarget(c);
        ColourChildren(c);
    }
};

} // namespace game
