/*
 * Sets up a world with the game data and a map generator that stays inactive until a test calls
 * Build with its table text. Build loads the table, activates the generator and runs the start-up
 * frames, after which the rooms can be read through RoomAt or the grid.
 */
#pragma once
// A headless game scene with the real maze templates: a map generator over a table given as text.
#include "game/foundation/LocalData.h"
#include "support/TestSupport.h"
#include "game/foundation/CSVReader.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/FixedMapSettings.h"
#include "game/maze/Grid.h"
#include "game/persistence/GameData.h"
#include "scenes/maze/MapGeneratorSetup.h"

#include <string>

namespace maze_test {

// The route runs right along the top row, down the right column and back left along the bottom
// row. The trailing commas add no column, so the map is 3 by 3.
inline constexpr const char* kSample = "// level sample\n4_s_v0,5,8_v1,\n15,15,6,\n4_g,5_u0,10_v2,\n";

class MazeWorld {
public:
    explicit MazeWorld(game::GameDefine::GameMode mode = game::GameDefine::GameMode::Normal, int uniqueCount = 3) {
        auto& w = hw.world();
        data = w.CreateObject("GameData");
        local = &data->AddComponent<game::LocalData>();
        data->AddComponent<game::GameData>();
        local->GameMode = mode;
        scenes::maze::MapGeneratorOptions options;
        options.uniqueObjectCount = uniqueCount;
        // The generator must not start before Build has given it a table, so its object is made
        // inactive and activated there.
        options.inactive = true;
        const scenes::maze::MapGeneratorParts parts = scenes::maze::BuildMapGenerator(w, options);
        object = parts.object;
        grid = parts.grid;
        settings = parts.settings;
        generator = parts.generator;
    }
    // Builds the maze of `table` (map-table text) and runs the frames of its start-up.
    void Build(const std::string& table) {
        game::CSVReader reader("//");
        reader.LoadText(table);
        generator->LoadTable(reader);
        object->SetActive(true);
        hw.Step(2);
    }
    // Gives null both for a position without a cell and for a cell without a room.
    game::Room* RoomAt(int x, int y) const {
        auto* cell = grid->GetCell(x, y);
        return cell ? cell->GetRoom() : nullptr;
    }

    // Owns the scene; the pointers below only borrow objects from its world.
    testing_support::HeadlessWorld hw;
    engine::SceneObject* data = nullptr;
    game::LocalData* local = nullptr;
    engine::SceneObject* object = nullptr;
    game::Grid* grid = nullptr;
    game::FixedMapSettings* settings = nullptr;
    game::FixedMapGenerator* generator = nullptr;
};

} // namespace maze_test
