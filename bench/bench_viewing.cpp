// A whole viewing pass of level 16, headless, as a test or a player's automation runs it: every
// viewpoint viewed to its time-up in auto mode, from the waiting place to the wait for the answer.
// Reported: game seconds simulated per wall-clock second ("x real time"; the goal is 500 or more,
// so that a whole level's test takes well under a second).
#include "engine/app/Device.h"
#include "engine/app/EngineModules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/gameflow/GameStateManager.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

void BM_ViewingPassLevel16(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const auto dataDir = std::filesystem::temp_directory_path() / "waymark-bench-viewing";
    engine::Device::SetPersistentDataPath(dataDir);
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        engine::Random::Seed(16);
        engine::World world;
        engine::Backends backends = engine::NullBackends();
        backends.input = std::make_unique<engine::ScriptedInput>();
        engine::AddEngineModules(world, std::move(backends));
        scenes::Launch launch;
        launch.startScene = game::SceneTypes::Game;
        launch.level = 16;
        launch.mode = game::GameDefine::GameMode::Normal;
        launch.autoView = true;
        scenes::RegisterScenes(world, launch);
        world.LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
        const auto start = std::chrono::steady_clock::now();
        engine::Ref<game::GameStateManager> gsm;
        for (int frame = 0; frame < 60 * 60 * 30; ++frame) {
            world.StepFixed();
            if (!gsm) gsm = world.FindObjectOfType<game::GameStateManager>();
            if (gsm && gsm->CurrentState() == game::GameStateManager::States::WaitAnswer) break;
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += world.GetTime().time;
        world.Shutdown();
    }
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["x_real_time"] = gameSeconds / wallSeconds;
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_ViewingPassLevel16)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
