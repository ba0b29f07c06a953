#pragma once
// What the game scene adds around the viewing: the items in the rooms (chooser, table recorder and
// the four templates), the ghost that patrols its waypoints, the gyroscope camera's setting and
// the debug aids (the FPS read-out and the ray ring of --dev).
#include "engine/core/Prefab.h"

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace scenes {

// Call at the end of the game scene's build with the scene's map generator and main camera: it also
// hooks the items to every gaze input (ViewInput) already in the scene.
void AddViewingExtras(engine::World& w, engine::SceneObject& mapGenerator, engine::SceneObject& camera);

// The templates, for tests and previews: item kind 0–3, and the ghost.
engine::Prefab ItemTemplate(int kind);
engine::Prefab GhostTemplate();

} // namespace scenes
