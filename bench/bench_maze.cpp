// The maze's hot paths: A* over a large grid of crosses and over the largest level, and one
// procedural maze (goal: under 5 ms, median and worst over 1,000 seeds).
#include "engine/app/EngineModules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/foundation/CSVReader.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/FixedMapPathFinder.h"
#include "game/maze/GenerateMaze.h"
#include "game/maze/Grid.h"
#include "scenes/maze/MapGeneratorSetup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

// A world holding one built maze.
struct BuiltMaze {
    explicit BuiltMaze(const std::string& table) {
        engine::Log::SetConsoleEnabled(false);
        world = std::make_unique<engine::World>();
        engine::AddEngineModules(*world, engine::NullBackends());
        scenes::maze::MapGeneratorOptions options;
        options.markers = false;
        // The generator starts inactive so that its table is loaded before it is switched on
        // below; the single step afterwards then runs a frame with it active.
        options.inactive = true;
        const scenes::maze::MapGeneratorParts parts = scenes::maze::BuildMapGenerator(*world, options);
        grid = parts.grid;
        generator = parts.generator;
        game::CSVReader reader("//");
        reader.LoadText(table);
        generator->LoadTable(reader);
        parts.object->SetActive(true);
        world->StepFrames(1);
    }
    std::unique_ptr<engine::World> world;
    // Both pointers are borrowed from the objects built in the world above, so they must not be
    // used after it is gone.
    game::Grid* grid = nullptr;
    game::FixedMapGenerator* generator = nullptr;
};

// Builds a square table in text form, with the start mark in the first cell and the goal mark in
// the last: size 2 gives "0_s,0," and then "0,0_g,".
std::string Crosses(int size) {
    std::string t;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) t += (x == 0 && y == 0) ? "0_s," : (x == size - 1 && y == size - 1) ? "0_g," : "0,";
        t += "\n";
    }
    return t;
}

// A table that can't be loaded comes back as empty text rather than as an error.
std::string ReadLevel(const std::string& name) {
    auto asset = engine::Resources::LoadText("Tables/Map/" + name);
    return asset ? asset->text : std::string();
}

void BM_AStarCrosses64(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles the
    // iteration count, and the maze need be built only once.
    static BuiltMaze maze(Crosses(64));
    // Made outside the loop, so only the search is timed; BM_PathFinderSetupCrosses64 times the
    // construction.
    game::FixedMapPathFinder finder(*maze.grid);
    for (auto _ : state) benchmark::DoNotOptimize(finder.FindPath({0, 0}, {63, 63}));
}
BENCHMARK(BM_AStarCrosses64)->Unit(benchmark::kMillisecond);

void BM_AStarLargestLevel(benchmark::State& state) {
    static BuiltMaze maze(ReadLevel("Level16"));
    game::FixedMapPathFinder finder(*maze.grid);
    // The search runs between the two ends of the generator's own path, which must not be empty.
    const game::Point start = maze.generator->PathList.front(), goal = maze.generator->PathList.back();
    for (auto _ : state) benchmark::DoNotOptimize(finder.FindPath(start, goal));
}
BENCHMARK(BM_AStarLargestLevel)->Unit(benchmark::kMicrosecond);

void BM_PathFinderSetupCrosses64(benchmark::State& state) {
    static BuiltMaze maze(Crosses(64));
    for (auto _ : state) {
        // Made anew in each iteration, so the time covers both its construction and its
        // destruction.
        game::FixedMapPathFinder finder(*maze.grid);
        benchmark::DoNotOptimize(&finder);
    }
}
BENCHMARK(BM_PathFinderSetupCrosses64)->Unit(benchmark::kMillisecond);

// One maze per iteration, over seeds 1..1000; the counters give the median and the worst.
void BM_GenerateMaze(benchmark::State& state) {
    std::vector<double> ms;
    uint64_t seed = 0;
    for (auto _ : state) {
        // The increment comes first, so the seeds run 2, 3, up to 1000, and the thousandth
        // iteration wraps to 1: each is used once.
        engine::Random::Seed(++seed % 1000 + 1);
        const auto t0 = std::chrono::steady_clock::now();
        game::GenerateMaze maze;
        benchmark::DoNotOptimize(maze.autoMazeNode_.data());
        // The clock is read while the maze still exists, so its destruction is left out of these
        // times, though not out of the library's own.
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    // With 1,000 sorted times this is index 500, the upper of the two middle values.
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}
// The fixed count matches the seed cycle and keeps the list of times from being empty.
BENCHMARK(BM_GenerateMaze)->Unit(benchmark::kMillisecond)->Iterations(1000);

} // namespace
