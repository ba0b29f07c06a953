// Fuzz target: a user map table as the editor loads it from the file list. Any text must either be
// judged (the list's reason a map cannot be played) and written into the editor's grid, or be
// refused with the table's FormatError, which the editor shows; nothing may crash, hang or reach
// outside the table or the grid. The editor scene itself is built once, headless, as the game
// builds it, and every input is loaded into the same grid, as a player loads one map after another.
#include "FuzzSupport.h"
#include "engine/app/Device.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/editor/EditorMapFiles.h"
#include "game/editor/UIEditorFileLoader.h"
#include "game/editor/UINode.h"
#include "game/editor/UINodeManager.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/Errors.h"
#include "game/gameflow/SceneTypes.h"
#include "scenes/Scenes.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

engine::World* g_world = nullptr;

// The world is made once and never destroyed: it outlives the engine's own static registries,
// which a destroyed world would still call into at exit.
// The scene boots as the game does, saves folder and all: into an empty folder of its own (removed
// at exit), never a player's data folder.
void UseFreshDataFolder() {
    std::string dir = (std::filesystem::temp_directory_path() / "waymark-fuzz-XXXXXX").string();
    if (!mkdtemp(dir.data())) std::abort();
    engine::Device::SetPersistentDataPath(dir);
    static const std::filesystem::path s_dir = dir;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(s_dir, ignored);
    });
}

game::UINodeManager* EditorGrid() {
    static game::UINodeManager* grid = nullptr;
    if (grid) return grid;
    UseFreshDataFolder();
    g_world = new engine::World();
    g_world->AddModule<engine::InputSystem>();
    g_world->AddModule<engine::PhysicsWorld>();
    scenes::Launch launch;
    launch.startScene = game::SceneTypes::Editor;
    scenes::RegisterScenes(*g_world, launch);
    g_world->LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
    g_world->StepFrames(12);
    grid = g_world->FindObjectOfType<game::UINodeManager>();
    // Without its scene the target fuzzes nothing; without the line container it could not free
    // the lines of each input.
    if (!grid || !grid->m_lineRoot) std::abort();
    // The largest grid the size fields allow, kept for every input: every cell a table can put into
    // the grid is there, and no run pays for building nodes (a load resizes the grid to the table).
    grid->Resize(grid->m_maxSize, grid->m_maxSize);
    g_world->StepFrames(2);
    return grid;
}

// The grid is left empty, as the next load would clear it, and what this input drew is freed at
// once: an input that leaves memory behind makes libFuzzer scan the whole heap for a leak. Only
// the nodes the input marked are reset; clearing all hundred of them was a fifth of a run.
void ClearGrid(game::UINodeManager& grid) {
    std::vector<engine::SceneObject*> lines;
    if (engine::SceneObject* root = grid.m_lineRoot.Get())
        for (const auto& child : root->Children()) lines.push_back(child.get());
    for (engine::SceneObject* line : lines) g_world->DestroyImmediate(line);
    for (game::UINode* node : grid.Nodes())
        if (!(node->Data() == game::UINodeData())) node->Reset();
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
    ClearGrid(*grid);
    return 0;
}
