#pragma once
// The Progress window: one row per level and per played map of the player's history (attempts,
// best and last walked score, a chart of the scores over the attempts), a press on a row shows its
// latest attempts. Opened by the main menu's ProgressButton, and in the viewer's menu room by a
// gaze button of that name.
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Button.h"

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace scenes::menus {

engine::Prefab ProgressWindowTemplate();
// The main menu bar's button that opens it ("ProgressButton"; the bar opens the window).
engine::Button& ProgressBarButton(engine::SceneObject& bar, engine::Vec2 size, int fontSize);
// The viewer's menu room: the gaze button that opens the window on a canvas of its own.
void AddViewerProgressButton(engine::World& w, engine::SceneObject& room);

} // namespace scenes::menus
