// The menus on this machine's GL (software Mesa under Xvfb: `xvfb-run -a -s "-screen 0 1280x720x24"
// build/release/bench/bench_menus`), at 1280 × 720: the time from making the window to the first
// frame of the title (the boot scene, the save files, the text tables, the sound manager and the
// title's pictures included), and one frame of the main menu on its first page, waited for until the
// GPU has finished. Median and worst are reported as counters.
#include "BenchWindow.h"
#include "engine/app/App.h"
#include "engine/app/Device.h"
#include "engine/render/Renderer.h"
#include "game/persistence/GameData.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void UseFreshDataFolder() {
    const auto dir = std::filesystem::temp_directory_path() / "waymark-bench-menus";
    std::filesystem::remove_all(dir);
    engine::Device::SetPersistentDataPath(dir);
}

void BM_StartUpToFirstTitleFrame(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        UseFreshDataFolder();
        const auto t0 = Clock::now();
        engine::App app(bench::WindowOptions());
        if (!bench::OpenWindow(app, state)) return;
        engine::World& w = app.GetWorld();
        scenes::RegisterScenes(w, {});
        w.LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
        while (!w.GetActiveScene() ||
               w.GetActiveScene()->BuildIndex() != static_cast<int>(game::SceneTypes::Title))
            w.Step(1.0f / 60.0f);
        w.Step(1.0f / 60.0f); // the title's first frame
        w.GetModule<engine::Renderer>()->Device().Finish();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    bench::ReportFrameTimes(state, ms);
}

void BM_MainMenuFrame(benchmark::State& state) {
    UseFreshDataFolder();
    engine::App app(bench::WindowOptions());
    if (!bench::OpenWindow(app, state)) return;
    engine::World& w = app.GetWorld();
    scenes::Launch launch;
    launch.startScene = game::SceneTypes::MainMenu;
    scenes::RegisterScenes(w, launch);
    w.LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
    w.Step(1.0f / 60.0f);
    game::GameData::Instance()->SystemData()->EnableFirstTimeFlag(); // the tips seen: the menu itself
    for (int i = 0; i < 90; ++i)
        w.Step(1.0f / 60.0f); // past the opening fade and the first uploads
    auto* renderer = w.GetModule<engine::Renderer>();
    renderer->Device().Finish();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        w.Step(1.0f / 60.0f);
        renderer->Device().Finish();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    bench::ReportFrameTimes(state, ms);
}

} // namespace

BENCHMARK(BM_StartUpToFirstTitleFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(240);
