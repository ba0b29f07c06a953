// Fuzz target: a user map table as the editor loads it from the file list. Any text must either be
// judged (the list's reason a map cannot be played) and written into the editor's grid, or be
// refused with the table's FormatError, which the editor shows; nothing may crash, hang or reach
// outside the table or the grid. The editor scene itself is built once, headless, as the game
// builds it, and every input is loaded into the same grid, as a player loads one map after another.
#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/editor/EditorMapFiles.h"
#include "game/editor/UIEditorFileLoader.h"
#include "game/editor/UINodeManager.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/Errors.h"
#include "game/gameflow/SceneTypes.h"
#include "scenes/Scenes.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The world is made once and never destroyed: it outlives the engine's own static registries,
// which a destroyed world would still call into at exit.
game::UINodeManager* EditorGrid() {
    static engine::World* world = nullptr;
    static game::UINodeManager* grid = nullptr;
    if (grid) return grid;
    world = new engine::World();
    world->AddModule<engine::InputSystem>();
    world->AddModule<engine::PhysicsWorld>();
    scenes::Launch launch;
    launch.startScene = game::SceneTypes::Editor;
    scenes::RegisterScenes(*world, launch);
    world->LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
    world->StepFrames(12);
    grid = world->FindObjectOfType<game::UINodeManager>();
    if (!grid) std::abort(); // the editor scene did not come up: nothing to fuzz
    return grid;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::UINodeManager* grid = EditorGrid();
    game::CSVReader table("//", false);
    table.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)game::EditorMapFiles::ProblemOf(table);
    try {
        game::UIEditorFileLoader(table, *grid).Setup();
    } catch (const game::FormatError&) {
    }
    return 0;
}
