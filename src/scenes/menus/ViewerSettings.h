#pragma once
// The head-mounted viewer's settings: the menu room's Accessibility gaze button, and the page of
// gaze buttons it opens in front of the viewer (game::ViewerSettingsPage).
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace scenes::menus {

void AddViewerSettingsButton(engine::World& w, engine::SceneObject& room);
// Opens the page in the room (its buttons away meanwhile); the page it built.
engine::SceneObject* OpenViewerSettings(engine::SceneObject& room);

} // namespace scenes::menus
