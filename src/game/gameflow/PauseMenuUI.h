#pragma once
// The pause menu window: closing it (its fade-out) resumes the game where it stood.
#include "game/menus/UIMenuWindowBase.h"

namespace game {

class PauseMenuUI : public UIMenuWindowBase {
public:
    void OnSelected() override;
    void OnCloseEnd() override;
};

} // namespace game
