// A whole viewing pass of level 16, headless, as a test or a player's automation runs it: every
// viewpoint viewed to its time-up in auto mode, from the waiting place to the wait for the answer.
// Reported: game seconds simulated per wall-clock second ("x real time"; the goal is 500 or more,
// so that a whole level's test takes well under a second).
#include "BenchLevel.h"
#include "game/gameflow/GameStateManager.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_ViewingPassLevel16(benchmark::State& state) {
    bench::BenchData data("waymark-bench-viewing");
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        bench::HeadlessGame level(bench::LevelLaunch(16), 16);
        const auto start = std::chrono::steady_clock::now();
        engine::Ref<game::GameStateManager> gsm;
        level.StepUntil(
            [&] {
                if (!gsm) gsm = level.world.FindObjectOfType<game::GameStateManager>();
                return gsm && gsm->CurrentState() == game::GameStateManager::States::WaitAnswer;
            },
            60 * 60 * 30);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += level.world.GetTime().time;
    }
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["x_real_time"] = gameSeconds / wallSeconds;
}
BENCHMARK(BM_ViewingPassLevel16)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
