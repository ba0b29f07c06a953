#pragma once
// The main menu's templates: the flat-screen menu itself, one level page, a level button, the mode
// window with its description panels, the first-start tips window and the settings window.
#include "engine/core/Prefab.h"

namespace scenes::menus {

engine::Prefab UIMenuTemplate();
engine::Prefab LevelPageTemplate();
engine::Prefab LevelButtonTemplate();
engine::Prefab ModeWindowTemplate();
engine::Prefab TipsWindowTemplate();
engine::Prefab SettingsWindowTemplate();

} // namespace scenes::menus
