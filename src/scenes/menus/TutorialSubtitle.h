#pragma once
// The tutorial's subtitle line at the bottom of the in-game interface, and how the interface plays it.
#include "engine/core/Prefab.h"

namespace game {
class InGameUI;
}

namespace scenes::menus {

engine::Prefab TutorialSubtitleTemplate();
// Gives the in-game interface the subtitle's template and plays the subtitle when it is started.
void WireTutorialSubtitle(game::InGameUI& inGame);

} // namespace scenes::menus
