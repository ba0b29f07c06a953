// Frame time of the answer phase in a window at 1280 × 720 (software Mesa under Xvfb in CI:
// `xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_answer`): the largest level
// (16) from the moment the route starts playing: the 2D map under the answer camera, the 3D
// adventurer's camera drawing the lit maze into the camera image, and the answer interface.
// Each iteration is one whole frame, waited for until the GPU has finished.
#include "BenchWindow.h"
#include "engine/app/App.h"
#include "engine/app/Device.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "game/gameflow/AnswerState.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/WaitAnswerButton.h"
#include "game/gameflow/WaitAnswerState.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using States = game::GameStateManager::States;

void BM_AnswerPhaseLevel16(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "waymark-bench-answer";
    engine::Device::SetPersistentDataPath(data); // never the player's saves
    engine::App app(bench::WindowOptions());
    if (!bench::OpenWindow(app, state)) return;
    engine::World& w = app.GetWorld();
    scenes::Launch launch;
    launch.startScene = game::SceneTypes::Game;
    launch.level = 16;
    launch.mode = game::GameDefine::GameMode::Normal;
    scenes::RegisterScenes(w, launch);
    w.LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
    auto stepUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 5000 && !done(); ++i) w.Step(1.0f / 60.0f);
    };
    auto manager = [&] { return w.FindObjectOfType<game::GameStateManager>(true); };
    stepUntil([&] { return manager() && manager()->CurrentState() == States::WaitingForInput; });
    // Past the viewpoints, as the shortcut goes, and into the answer's walk.
    manager()->ChangeState(States::WaitAnswer);
    stepUntil([&] {
        auto* wait = manager()->State<game::WaitAnswerState>();
        return wait && wait->IsReady();
    });
    if (auto* button = w.FindObjectOfType<game::WaitAnswerButton>()) button->OnClick(); // takes its interface away
    auto* answer = manager()->State<game::AnswerState>();
    stepUntil([&] { return answer && answer->State() == game::AnswerState::States::MoveMap; });
    if (!answer || answer->State() != game::AnswerState::States::MoveMap) {
        state.SkipWithError("the answer's walk did not start");
        return;
    }
    auto* renderer = w.GetModule<engine::Renderer>();
    renderer->Device().Finish();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        w.Step(1.0f / 60.0f);
        renderer->Device().Finish();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    bench::ReportFrameTimes(state, ms);
    state.counters["draws"] = renderer->LastFrame().drawn;
    engine::Device::SetPersistentDataPath(std::nullopt);
    std::filesystem::remove_all(data);
}

} // namespace

BENCHMARK(BM_AnswerPhaseLevel16)->Unit(benchmark::kMillisecond)->Iterations(240);
