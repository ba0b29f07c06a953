// mazetool route FILE [--reverse]: the answer route and its voices as the game computes them, by
// building the maze with the game's own generator and room templates in a headless world.
#include "Command.h"
#include "MapFile.h"

#include "engine/app/EngineModules.h"
#include "engine/core/World.h"
#include "game/foundation/LocalData.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/persistence/GameData.h"
#include "scenes/maze/MapGeneratorSetup.h"

#include <iostream>

namespace {

// Builds the maze in a headless world and prints the two lists the generator leaves behind: the
// cells of the path and the voice names. The mode and the table must both be in place before the
// object is activated, because the generator does its work in the frame that follows. A wrong
// number of files exits with 2, a table the generator rejects with 1.
int Run(const mazetool::Args& args) {
    const auto files = mazetool::Positional(args);
    if (files.size() != 1) {
        std::cerr << "usage: mazetool route FILE [--reverse]\n";
        return 2;
    }
    const game::CSVReader table = mazetool::LoadTableFile(files[0]);
    engine::World world;
    engine::AddEngineModules(world, engine::NullBackends());
    engine::SceneObject* data = world.CreateObject("GameData");
    auto& local = data->AddComponent<game::LocalData>();
    data->AddComponent<game::GameData>();
    local.GameMode = mazetool::HasFlag(args, "--reverse") ? game::GameDefine::GameMode::Reverse : game::GameDefine::GameMode::Normal;
    scenes::maze::MapGeneratorOptions options;
    options.markers = false;
    // Kept inactive until LoadTable has run, so that the generator never starts without its table.
    options.inactive = true;
    const scenes::maze::MapGeneratorParts parts = scenes::maze::BuildMapGenerator(world, options);
    game::FixedMapGenerator& generator = *parts.generator;
    engine::SceneObject* object = parts.object;
    generator.LoadTable(table);
    object->SetActive(true);
    // One frame is enough here: the lists come from the generator itself, so the rooms need no
    // second frame to build their models.
    world.StepFrames(1);
    if (!generator.LoadError().empty()) {
        std::cerr << files[0] << ": " << generator.LoadError() << "\n";
        return 1;
    }
    std::cout << "path:";
    for (const auto& p : generator.PathList) std::cout << " (" << p.X << "," << p.Y << ")";
    std::cout << "\nvoices:";
    for (auto v : generator.VoiceList) std::cout << " " << game::RouteVoiceName(v);
    std::cout << "\n";
    return 0;
}

const mazetool::Registration reg{"route", "route FILE [--reverse]", &Run};

} // namespace
