#pragma once
// The pause menu window: closing it (its fade-out) resumes the game where it stood.
#include "game/menus/UIMenuWindowBase.h"

namespace game {

class GameStateManager;

class PauseMenuUI : public UIMenuWindowBase {
public:
    // The game it paused (handed over by the state manager that opened it).
    Ref<GameStateManager> m_gameStateManager;

    void OnSelected() override;
    void OnCloseEnd() override;
};

} // namespace game
