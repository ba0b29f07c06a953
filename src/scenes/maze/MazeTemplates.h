#pragma once
// The maze's templates: one room per room code 0–14, the room models, the start and goal markers,
// the ghost locator and the unique objects. They hold the structure (objects, tags, layers, Room,
// doorways, locators, colliders); the look is attached through MazeLook.
// The room of a code is its shape's one model turned by the code's yaw (the room-code table,
// game/maze/RoomCodes.h); the measures are those of game/maze/RoomGeometry.h.
#include "engine/core/Prefab.h"
#include "game/maze/Room.h"
#include "game/maze/RoomGeometry.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace scenes::maze {

inline constexpr float kConnectorHeight = 1.0f; // connector root above the floor

enum class MarkerKind { Start, Goal, GhostLocator, Unique };

// Where the art module attaches the look. Each function is called on a freshly built structure and
// may add meshes, materials and lights below it; it must not remove or move the structure's objects.
struct MazeLook {
    // The model of a room: `model` is the model root (in the shape's base orientation; the room's
    // root carries the code's yaw). The look hangs below the model's children ("Walls",
    // "CentrePiece"), never on the model root itself: the goal room drops the root's last child.
    void (*room)(engine::SceneObject& model, game::Room::RoomType shape) = nullptr;
    // A marker or unique object (index: the unique object's index, else 0).
    void (*marker)(engine::SceneObject& marker, MarkerKind kind, int index) = nullptr;
};
MazeLook& Look();

// Unit step of a side in a room's own frame (map Up is +z, Right is +x).
engine::Vec3 SideAxis(game::Directions side);

// Entry k builds the room of code k; entry 15 is empty.
std::vector<engine::Prefab> RoomTemplates();
engine::Prefab RoomModelTemplate(game::Room::RoomType shape);
engine::Prefab MarkerTemplate(MarkerKind kind, int index = 0);
std::vector<engine::Prefab> UniqueObjectTemplates(int count);

} // namespace scenes::maze
