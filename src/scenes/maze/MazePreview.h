#pragma once
// A maze built from a map table for looking at it (the level designers' viewer, visual tests,
// benchmarks): the game's room templates with the temple's look, the start and goal markers and
// the unique objects, rooms at multiples of the spacing with rows towards −z, all rooms shown.
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class World;
class Camera;
} // namespace engine
namespace game {
class MapData;
class Room;
} // namespace game

namespace scenes::maze {

struct MazePreview {
    struct Viewpoint {
        int id;
        engine::Vec3 eye;   // where the viewer stands
        game::Room* room;   // the room it belongs to
    };
    std::vector<Viewpoint> viewpoints; // ascending ID
    engine::Vec3 centre{0};
    engine::Vec2 extent{0}; // width (x) and depth (z) of the whole maze
    float spacing = 0;
};

// Builds the maze into the scene being built (installs the look first).
MazePreview BuildMazePreview(engine::World& world, const game::MapData& map);
// The yaw that turns a camera (looking along +z) towards a room's first doorway; the room must
// have started (it has its connectors then).
float ViewYawOf(const game::Room& room);
// Puts a camera above the whole maze, looking straight down, orthographic, ceilings hidden.
void ViewFromAbove(engine::World& world, engine::Camera& camera, const MazePreview& maze, float aspect);

} // namespace scenes::maze
