// Building a maze's rooms as a level starts them: the game's map generator with the room
// templates and the temple's look (shells, torches, medallions, markers), headless, for square
// snake mazes of several sizes. Building must grow with the number of rooms, not with its square:
// each size reports its time per room, and one run builds every size and reports their time per
// room side by side, as ratios to the smallest (linear building keeps them near 1).
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/LocalData.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/RoomCodes.h"
#include "game/persistence/GameData.h"
#include "scenes/maze/MapGeneratorSetup.h"
#include "scenes/maze/MazeLook.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// A size × size snake: along each row, down at its end, back along the next; start at the top
// left, goal at the end of the last row.
std::string Snake(int size) {
    using game::Directions;
    std::string t = "// snake\n";
    for (int y = 0; y < size; ++y) {
        const int firstX = y % 2 == 0 ? 0 : size - 1, lastX = size - 1 - firstX;
        for (int x = 0; x < size; ++x) {
            game::DirectionSlots open{};
            open[game::ToIndex(Directions::Left)] = x > 0;
            open[game::ToIndex(Directions::Right)] = x < size - 1;
            open[game::ToIndex(Directions::Up)] = y > 0 && x == firstX;
            open[game::ToIndex(Directions::Down)] = y < size - 1 && x == lastX;
            t += std::to_string(game::RoomCodeWithOpenings(open));
            if (y == 0 && x == 0) t += "_s_v0";
            if (y == size - 1 && x == lastX) t += "_g";
            t += ",";
        }
        t += "\n";
    }
    return t;
}

// Seconds to build the rooms of a snake of this size in a fresh world (the start of a level).
double BuildSeconds(int size) {
    engine::World world;
    engine::SceneObject* data = world.CreateObject("GameData");
    data->AddComponent<game::LocalData>();
    data->AddComponent<game::GameData>();
    scenes::maze::MapGeneratorOptions options;
    options.inactive = true;
    const scenes::maze::MapGeneratorParts parts = scenes::maze::BuildMapGenerator(world, options);
    game::CSVReader table("//");
    table.LoadText(Snake(size));
    const auto t0 = std::chrono::steady_clock::now();
    parts.generator->LoadTable(table);
    parts.object->SetActive(true);
    world.StepFrames(2); // the generator builds the rooms, then the rooms build their models
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!parts.generator->LoadError().empty()) engine::Log::Error("snake {}: {}", size, parts.generator->LoadError());
    return s;
}

// The look's shared meshes and textures are made by the first room of each shape: one small maze
// first, so no size pays for them.
void Prepare() {
    engine::Log::SetConsoleEnabled(false);
    scenes::maze::InstallMazeLook();
    static const double warmUp = BuildSeconds(4);
    benchmark::DoNotOptimize(warmUp);
}

void BM_BuildRooms(benchmark::State& state) {
    Prepare();
    const int size = static_cast<int>(state.range(0));
    double total = 0;
    for (auto _ : state) total += BuildSeconds(size);
    state.counters["rooms"] = size * size;
    state.counters["us_per_room"] = total * 1e6 / static_cast<double>(state.iterations()) / (size * size);
}
BENCHMARK(BM_BuildRooms)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every size in one run: time per room of each, and as a ratio to the 10 × 10 maze's.
void BM_RoomBuildingScales(benchmark::State& state) {
    Prepare();
    const std::vector<int> sizes = {10, 20, 40};
    std::vector<double> perRoom(sizes.size(), 0);
    for (auto _ : state)
        for (size_t i = 0; i < sizes.size(); ++i) perRoom[i] += BuildSeconds(sizes[i]) / (sizes[i] * sizes[i]);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const std::string n = std::to_string(sizes[i]);
        state.counters["us_per_room_" + n] = perRoom[i] * 1e6 / static_cast<double>(state.iterations());
        state.counters["ratio_" + n + "_vs_10"] = perRoom[i] / perRoom[0];
    }
}
BENCHMARK(BM_RoomBuildingScales)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
