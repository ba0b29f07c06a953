#pragma once
// The pause menu's template: resume the game, or leave it for the main menu.
#include "engine/core/Prefab.h"

namespace scenes::menus {

engine::Prefab PauseMenuTemplate();

} // namespace scenes::menus
