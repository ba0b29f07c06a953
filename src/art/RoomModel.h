#pragma once
// The visible model of a maze room: floor tiles, sandstone walls with a doorway on every open side
// of its shape, a carved glyph band running round the room above the doorways, a dark ceiling,
// and two flickering wall torches. Rooms of one shape share their meshes; whoever places a room
// turns it by its code's yaw so the shape's doorways land on the code's open sides.
#include "engine/core/Math.h"
#include "game/maze/RoomCodes.h"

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

// The look of one shape (the room-code table's shapes, game/maze/RoomCodes.h) in its own
// (unturned) orientation under `parent`: "Look" with the walls,
// glyph band, floor, ceiling and two torches; colliders as the style says.
// The carved glyph band's bottom and top above the floor: it runs just above the doorways, as tall
// as the room leaves room for (at most half a unit).
struct BandSpan {
    float low, high;
};
BandSpan GlyphBandSpan(const RoomStyle& style);
engine::SceneObject* BuildRoomShell(engine::World& world, engine::Transform* parent, game::RoomShape shape, const RoomStyle& style);
// A flat inlaid medallion for the middle of the floor.
engine::SceneObject* BuildFloorMedallion(engine::World& world, engine::Transform* parent, const RoomStyle& style);

// Shows or hides what is above the doorways in every room (ceilings, lintels, glyph bands): hidden,
// a view from above shows the floors, the walls and the doorways between them.
void SetCeilingsVisible(engine::World& world, bool visible);

// The temple's light: low warm ambient and dark fog that swallows the far rooms; a camera given
// here gets the fog's colour as its background (so fully fogged rooms need not be drawn).
void ApplyTempleAtmosphere(engine::Renderer& renderer, engine::Camera* camera = nullptr);

} // namespace art
