// mazetool route FILE [--reverse]: the answer route and its voices as the game computes them, by
// building the maze with the game's own generator and room templates in a headless world.
#include "Command.h"
#include "MapFile.h"

#include "engine/app/EngineModules.h"
#include "engine/core/World.h"
#include "game/gameflow/LocalData.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/FixedMapSettings.h"
#include "game/maze/Grid.h"
#include "game/persistence/GameData.h"
#include "scenes/maze/MazeTemplates.h"

#include <iostream>

namespace {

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
    engine::SceneObject* object = world.CreateObject("MapGenerator");
    object->SetActive(false);
    auto& grid = object->AddComponent<game::Grid>();
    auto& settings = object->AddComponent<game::FixedMapSettings>();
    settings.Rooms = scenes::maze::RoomTemplates();
    auto& generator = object->AddComponent<game::FixedMapGenerator>();
    generator.m_grid = &grid;
    generator.m_settings = &settings;
    generator.m_cellSpacing = engine::Vec2(scenes::maze::kRoomSize, scenes::maze::kRoomSize);
    generator.LoadTable(table);
    object->SetActive(true);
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
