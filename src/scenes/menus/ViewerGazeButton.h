#pragma once
// A gaze button of the head-mounted viewer's menu room that raises an event when a steady look has
// filled it: a disc on the ring around the viewer facing the eye, its fill's percentage inside, its
// name above it, at the player's text size: in the carved ink of the levels' names on a wall, or
// pale and outlined where it floats over something dark (the doorway).
#include "engine/core/Math.h"

#include <string>

namespace engine {
class SceneObject;
class World;
} // namespace engine
namespace game {
class GazeEventButton;
}

namespace scenes::menus {

enum class RoomInk { Carved, Floating };

// `holder` names the object that stands at `at` (room coordinates) and holds the disc (`button`)
// and its name (`nameObject`, showing `label`).
game::GazeEventButton& RoomGazeButton(engine::World& w, engine::SceneObject& room, const char* holder, const char* button,
                                      const char* nameObject, const std::string& label, engine::Vec3 at,
                                      RoomInk ink = RoomInk::Carved);

} // namespace scenes::menus
