#pragma once
// The maze's templates: one room per room code 0–14, the room models, the start and goal markers,
// the ghost locator and the unique objects. They hold the structure (objects, tags, layers, Room,
// doorways, locators, colliders); the look is attached through MazeLook.
//
// Base orientation of each shape (the room of a code is the shape's one model turned by a yaw
// about the vertical axis; a positive yaw turns clockwise seen from above; map Up is world +z):
//
//   shape     base model doorways       codes by yaw:   0      90     180    270
//   End       Up                                         3      4      1      2
//   Straight  Up, Down                                   6      5      -      -
//   L         Up, Right                                  9      7      8      10
//   T         Up, Right, Left (wall Down)                13     14     11     12
//   Cross     all four                                   0      -      -      -
//
// The 2D map turns its tiles by the same yaw (RoomYaw).
#include "engine/core/Prefab.h"
#include "game/maze/Room.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace scenes::maze {

// Room geometry in world units.
inline constexpr float kRoomSize = 4.0f;      // footprint of one room; equals the cell spacing
inline constexpr float kRoomHeight = 3.0f;
inline constexpr float kDoorWidth = 1.6f;
inline constexpr float kDoorHeight = 2.5f;
inline constexpr float kWallThickness = 0.2f;
inline constexpr float kConnectorHeight = 1.0f; // connector root above the floor
inline constexpr float kEyeHeight = 1.6f;       // a viewer's eyes above a viewpoint (which stands on the floor)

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

// The shape and yaw of a room code (Empty and 0 for 15 and codes outside 0–15).
game::Room::RoomType RoomShape(int code);
float RoomYaw(int code);

// Entry k builds the room of code k; entry 15 is empty.
std::vector<engine::Prefab> RoomTemplates();
engine::Prefab RoomModelTemplate(game::Room::RoomType shape);
engine::Prefab MarkerTemplate(MarkerKind kind, int index = 0);
std::vector<engine::Prefab> UniqueObjectTemplates(int count);

} // namespace scenes::maze
