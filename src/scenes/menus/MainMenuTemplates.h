#pragma once
// The main menu's templates: the flat-screen menu itself, one level page, a level button, the mode
// window with its description panels, the first-start tips window, the settings window and the
// question before quitting.
#include "engine/core/Prefab.h"

namespace scenes::menus {

engine::Prefab UIMenuTemplate();
engine::Prefab LevelPageTemplate();
engine::Prefab LevelButtonTemplate();
engine::Prefab ModeWindowTemplate();
engine::Prefab TipsWindowTemplate();
engine::Prefab SettingsWindowTemplate();
// "Quit the game?": Yes fades out and ends the game, No (and Escape) closes the window.
engine::Prefab QuitWindowTemplate();

} // namespace scenes::menus
