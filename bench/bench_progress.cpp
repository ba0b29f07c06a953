// Opening the Progress window from the main menu, headless, side by side in one run: with a history
// of 1,000 attempts (16 levels and 4 drawn maps, walked and told), with an empty history, and the
// settings window opened the same way. Each time is the press of its bar button through to the
// window's first frame and the UI's draw lists built (its text laid out and its glyphs made), so
// the figure is what the player waits for. The goal: under 50 ms with 1,000 attempts.
#include "BenchLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "game/foundation/TagDefine.h"
#include "game/persistence/GameData.h"
#include "game/walk/History.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

namespace {

void WriteHistory(const std::filesystem::path& data, int lines) {
    std::ofstream out(data / game::History::FILE_NAME);
    out << game::History::COLUMNS << '\n';
    for (int i = 0; i < lines; ++i) {
        const std::string level = i % 5 == 4 ? "Maze" + std::to_string(i % 4) : std::to_string(1 + i % 16);
        if (i % 3 == 2)
            out << "2026-12-24T10:00:00," << level << ",time,tell,60,10,,,,,," << (i % 2 ? "yes" : "no") << '\n';
        else
            out << "2026-12-24T10:00:00," << level << ",normal,walk,30,10,12,1,8,31.5," << (i * 37) % 1001 << ",\n";
    }
}

// The main menu, its tips seen, past its opening fade; then each iteration presses `button` and
// times the window to its first drawn frame, and closes it again untimed.
void TimeOpening(benchmark::State& state, const char* button, int historyLines) {
    bench::BenchData data("waymark-bench-progress");
    if (historyLines > 0) {
        std::filesystem::create_directories(data.Path());
        WriteHistory(data.Path(), historyLines);
    }
    scenes::Launch launch;
    launch.startScene = game::SceneTypes::MainMenu;
    bench::HeadlessGame menu(launch, 1);
    engine::World& w = menu.world;
    w.StepFixed();
    game::GameData::Instance()->SystemData()->EnableFirstTimeFlag(); // the tips seen: the menu itself
    w.StepFrames(90);
    engine::SceneObject* bar = w.Find(button);
    engine::Button* press = bar ? bar->GetComponent<engine::Button>() : nullptr;
    if (!press) return state.SkipWithError("no such button in the main menu");
    engine::UISystem& ui = engine::UISystem::Get(w);
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        press->onClick.Invoke();
        w.StepFixed();
        ui.BuildDrawLists();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(ms / 1000);
        total += ms;
        if (engine::SceneObject* window = w.FindWithTag(game::TagDefine::WINDOW)) w.Destroy(window);
        w.StepFixed();
    }
    state.counters["ms"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}

void BM_OpenProgress1000Attempts(benchmark::State& state) { TimeOpening(state, "ProgressButton", 1000); }
void BM_OpenProgressEmpty(benchmark::State& state) { TimeOpening(state, "ProgressButton", 0); }
void BM_OpenSettings(benchmark::State& state) { TimeOpening(state, "SettingsButton", 1000); }

BENCHMARK(BM_OpenProgress1000Attempts)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_OpenProgressEmpty)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_OpenSettings)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace
