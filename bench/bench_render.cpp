// Frame time of the renderer on this machine's GL (software Mesa under Xvfb in CI:
// `xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_render`), at 1280 × 720:
// an empty frame (the floor), and the largest packaged maze (the game's room templates with the
// temple's look) with every room switched on, seen from inside (a corner looking across it, with
// and without fog; rooms not seen through doorways are left out by the renderer), only the room
// the camera stands in (the shading floor of a frame inside), and from above. Each iteration is one whole
// frame, waited for until the GPU has finished; median and worst are reported as counters.
#include "BenchWindow.h"
#include "scenes/maze/MazePreview.h"
#include "art/RoomModel.h"
#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/foundation/CSVReader.h"
#include "game/maze/MapData.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Vec3;

// The packaged map with the most rooms, read as the game reads it.
game::MapData LargestLevel(std::string& name) {
    game::MapData best;
    int bestRooms = -1;
    for (int level = 0; level < 64; ++level) {
        const std::string path = "Tables/Map/Level" + std::to_string(level);
        if (!engine::Resources::Resolve(path, {".csv"})) continue;
        game::CSVReader reader("//");
        reader.Load(path);
        game::MapData map(reader, game::GameDefine::GameMode::Normal);
        int rooms = 0;
        for (int y = 0; y < map.NumRows(); ++y)
            for (int x = 0; x < map.NumColumns(); ++x) rooms += map.GetData(x, y).IsEmptyRoom() ? 0 : 1;
        if (rooms > bestRooms) {
            bestRooms = rooms;
            best = map;
            name = "Level" + std::to_string(level) + " (" + std::to_string(rooms) + " rooms)";
        }
    }
    return best;
}

enum class View { Empty, Inside, InsideFog, OneRoom, Above };

void RunFrames(benchmark::State& state, View view) {
    engine::App app(bench::WindowOptions());
    if (!bench::OpenWindow(app, state)) return;
    engine::World& w = app.GetWorld();
    std::string level;
    w.RegisterScene(0, "Bench", [&](engine::Scene&) {
        auto* cam = w.CreateObject("Main Camera");
        auto& c = cam->AddComponent<engine::Camera>();
        art::ApplyTempleAtmosphere(*w.GetModule<engine::Renderer>(), &c);
        if (view == View::Empty) return;
        const scenes::maze::MazePreview maze = scenes::maze::BuildMazePreview(w, LargestLevel(level));
        if (view == View::Above) {
            scenes::maze::ViewFromAbove(w, c, maze, 1280.0f / 720.0f);
            return;
        }
        // The bottom-left corner, looking diagonally across the whole maze: without fog every room
        // in view is drawn; with the temple's fog (the game's look) the far ones fade out.
        cam->transform().SetPosition(maze.centre + Vec3(-maze.extent.x * 0.5f + 1, 1.6f, -maze.extent.y * 0.5f + 1));
        cam->transform().SetEulerAngles({0, 45, 0});
        c.farClip = 1000;
        if (view == View::Inside) w.GetModule<engine::Renderer>()->Settings().fog = false;
        if (view == View::OneRoom) {
            // Only the room the camera stands in: the least a frame inside the maze shades (its
            // walls cover the screen), whatever culling leaves out.
            for (auto* o : w.GetActiveScene()->RootObjects()) {
                const Vec3 d = o->transform().Position() - cam->transform().Position();
                if (o != cam && std::sqrt(d.x * d.x + d.z * d.z) > 3.0f) o->SetActive(false);
            }
        }
    });
    w.LoadSceneNow(0);
    auto* renderer = w.GetModule<engine::Renderer>();
    for (int i = 0; i < 5; ++i) w.Step(1.0f / 60.0f); // uploads and first-frame work
    renderer->Device().Finish();
    // CPU time of the whole process (the software rasteriser's threads too): on a shared machine
    // it tells the work a frame costs better than the time on the wall.
    auto processMs = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
    };
    std::vector<double> ms, cpu;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = processMs();
        w.Step(1.0f / 60.0f);
        renderer->Device().Finish();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        cpu.push_back(processMs() - c0);
    }
    bench::ReportFrameTimes(state, ms);
    std::sort(cpu.begin(), cpu.end());
    if (!cpu.empty()) state.counters["cpu_ms"] = cpu[cpu.size() / 2];
    state.counters["draws"] = renderer->LastFrame().drawn;
    state.counters["unseen"] = renderer->LastFrame().unseen; // left out by the rooms' doorways
    if (!level.empty()) state.SetLabel(level);
}

void BM_EmptyFrame(benchmark::State& s) { RunFrames(s, View::Empty); }
void BM_LargestLevelInside(benchmark::State& s) { RunFrames(s, View::Inside); }
void BM_LargestLevelInsideFog(benchmark::State& s) { RunFrames(s, View::InsideFog); }
void BM_OneRoomInsideFog(benchmark::State& s) { RunFrames(s, View::OneRoom); }
void BM_LargestLevelAbove(benchmark::State& s) { RunFrames(s, View::Above); }

} // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_LargestLevelInside)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_LargestLevelInsideFog)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_OneRoomInsideFog)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_LargestLevelAbove)->Unit(benchmark::kMillisecond)->Iterations(120);
