#pragma once
// The map generator as every scene, tool, benchmark and test sets it up: one object "MapGenerator"
// (tagged as such) with the grid, the room templates of every room code and the generator, rooms
// one room size apart (game/maze/RoomGeometry.h), the culling's rays from the viewer's eye height.
#include "scenes/config/Game.h"

#include <string>

namespace engine {
class SceneObject;
class Transform;
class World;
} // namespace engine
namespace game {
class FixedMapGenerator;
class FixedMapSettings;
class Grid;
} // namespace game

namespace scenes::maze {

struct MapGeneratorOptions {
    engine::Transform* parent = nullptr;
    // The game: level n reads "Tables/Map/<levelFileName><n>". Elsewhere a table is given (LoadTable,
    // LoadInEditor) before the generator starts.
    std::string levelFileName;
    // The scene a level whose map cannot be built returns to (-1: it stays).
    int fallbackScene = -1;
    // The start and goal markers, the ghost locators and this many unique objects; without them a
    // maze is only its rooms (tools that read routes and sight lines).
    bool markers = true;
    int uniqueObjectCount = config::kUniqueObjectCount;
    // Built inactive, so a table can be given before anything of it wakes; the caller activates it.
    bool inactive = false;
};

struct MapGeneratorParts {
    engine::SceneObject* object = nullptr;
    game::Grid* grid = nullptr;
    game::FixedMapSettings* settings = nullptr;
    game::FixedMapGenerator* generator = nullptr;
};

MapGeneratorParts BuildMapGenerator(engine::World& world, const MapGeneratorOptions& options = {});

} // namespace scenes::maze
