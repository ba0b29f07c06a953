// The whole game headless, as `waymark --headless --scene game --level 16` runs it: the cost of one
// frame of the largest packaged level (goal: at most 30 µs, at least 500 times real time: the
// game_seconds counter is game time per second of the run).
#include "engine/app/App.h"
#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "scenes/Launch.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void BM_HeadlessGameFrameLevel16(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    // Saves go to a folder of this run, never the player's.
    const auto data = std::filesystem::temp_directory_path() / ("waymark-bench-" + std::to_string(getpid()));
    engine::Device::SetPersistentDataPath(data);
    engine::Resources::AddSearchPath(data);
    engine::AppOptions options;
    options.headless = true;
    engine::App app(options);
    std::string error;
    if (!app.Init(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::World& world = app.GetWorld();
    scenes::Launch launch;
    launch.startScene = game::SceneTypes::Game;
    launch.level = 16;
    scenes::RegisterScenes(world, launch);
    world.LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
    const float dt = world.GetTime().FixedDelta();
    for (int i = 0; i < 600; ++i) world.Step(dt); // into the level, rooms built and culled
    for (auto _ : state) world.Step(dt);
    state.counters["game_seconds"] = benchmark::Counter(dt * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    world.Shutdown();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeadlessGameFrameLevel16)->Unit(benchmark::kMicrosecond);

} // namespace
