#pragma once
// The visible model of a maze room: floor tiles, sandstone walls with a doorway on every open side
// of its room code, a carved glyph band running round the room above the doorways, a dark ceiling,
// and two flickering wall torches. Rooms of one shape share their meshes; the model is turned by
// a yaw so the shape's doorways land on the code's open sides.
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {
class SceneObject;
class Transform;
class World;
class Renderer;
class Camera;
} // namespace engine

namespace art {

struct RoomStyle {
    float size = 10.0f;         // floor edge; rooms stand this far apart
    float height = 4.2f;
    float wallThickness = 0.4f;
    float doorWidth = 3.2f;
    float doorHeight = 3.0f;
    bool colliders = true;      // box colliders on the wall pieces (for ray casts between rooms)
};

// Open sides in map directions: Up is world +z, Down −z, Left −x, Right +x.
struct Openings {
    bool up = false, down = false, left = false, right = false;
    constexpr bool operator==(const Openings&) const = default;
    int Count() const { return up + down + left + right; }
};

enum class RoomShape { End, Straight, L, T, Cross, Empty };

struct RoomTurn {
    RoomShape shape = RoomShape::Empty;
    float yaw = 0; // degrees, clockwise seen from above
};

// The open sides of a room code 0–15 (anything else: none).
Openings OpeningsOfCode(int code);
// The shape whose shared mesh serves the code, and the yaw that turns the shape's own openings
// (End: Up; Straight: Up, Down; L: Up, Right; T: all but Down; Cross: all) onto the code's.
RoomTurn TurnOfCode(int code);
// Openings turned by a yaw of a multiple of 90 degrees.
Openings Turn(const Openings& o, float yaw);

// The look of one shape in its own (unturned) orientation under `parent`: "Look" with the walls,
// glyph band, floor, ceiling and two torches; colliders as the style says.
engine::SceneObject* BuildRoomShell(engine::World& world, engine::Transform* parent, RoomShape shape, const RoomStyle& style);
// A flat inlaid medallion for the middle of the floor.
engine::SceneObject* BuildFloorMedallion(engine::World& world, engine::Transform* parent, const RoomStyle& style);

// Builds the model under `parent` and returns its root, "RoomModel", already turned.
engine::SceneObject* BuildRoomModel(engine::World& world, engine::Transform* parent, int code, const RoomStyle& style = {});
// The same as a template.
engine::Prefab RoomModelPrefab(int code, RoomStyle style = {});

// Shows or hides what is above the doorways in every room (ceilings, lintels, glyph bands): hidden,
// a view from above shows the floors, the walls and the doorways between them.
void SetCeilingsVisible(engine::World& world, bool visible);

// The temple's light: low warm ambient and dark fog that swallows the far rooms; a camera given
// here gets the fog's colour as its background (so fully fogged rooms need not be drawn).
void ApplyTempleAtmosphere(engine::Renderer& renderer, engine::Camera* camera = nullptr);

} // namespace art
