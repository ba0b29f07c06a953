// Frame time of the renderer on this machine's GL (software Mesa under Xvfb in CI:
// `xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/bench_render`), at 1280 × 720:
// an empty frame (the floor), and the largest packaged maze with every room switched on, seen
// from inside (a corner viewpoint looking across it) and from above. Each iteration is one whole
// frame, waited for until the GPU has finished; median and worst are reported as counters.
#include "art/RoomModel.h"
#include "engine/app/App.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<std::vector<int>>;

// The room codes of a map table (the part of each cell before the first '_'); comment lines and
// blank cells skipped. Unreadable cells count as empty rooms: this only measures drawing.
Codes ReadCodes(const std::filesystem::path& file) {
    Codes rows;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("//") != std::string::npos) continue;
        std::vector<int> row;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, ',')) {
            if (cell.empty() || cell == "\r") continue;
            try {
                row.push_back(std::stoi(cell.substr(0, cell.find('_'))));
            } catch (...) {
                row.push_back(15);
            }
        }
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

// The packaged map with the most rooms; without one, an 8 × 8 maze of every shape.
Codes LargestLevel(std::string& name) {
    Codes best;
    size_t bestRooms = 0;
    std::vector<std::filesystem::path> files;
    for (const auto& root : engine::Resources::SearchPaths()) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(root / "Tables" / "Map", ec)) files.push_back(e.path());
    }
    for (const auto& path : files) {
        const std::filesystem::directory_entry e(path);
        if (e.path().extension() != ".csv") continue;
        Codes c = ReadCodes(e.path());
        size_t rooms = 0;
        for (const auto& r : c) rooms += static_cast<size_t>(std::count_if(r.begin(), r.end(), [](int v) { return v != 15; }));
        if (rooms > bestRooms) {
            bestRooms = rooms;
            best = c;
            name = e.path().filename().string();
        }
    }
    if (!best.empty()) return best;
    name = "synthetic 8x8";
    Codes synth(8, std::vector<int>(8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) synth[static_cast<size_t>(y)][static_cast<size_t>(x)] = (x * 3 + y * 5) % 15;
    return synth;
}

enum class View { Empty, Inside, InsideFog, Above };

void RunFrames(benchmark::State& state, View view) {
    engine::AppOptions opt;
    opt.width = 1280;
    opt.height = 720;
    engine::App app(opt);
    std::string error;
    if (!app.Init(error)) {
        state.SkipWithError(("needs a display (run under xvfb-run): " + error).c_str());
        return;
    }
    engine::World& w = app.GetWorld();
    std::string level;
    Codes codes = view == View::Empty ? Codes{} : LargestLevel(level);
    w.RegisterScene(0, "Bench", [&](engine::Scene&) {
        const float spacing = art::RoomStyle{}.size;
        for (size_t y = 0; y < codes.size(); ++y)
            for (size_t x = 0; x < codes[y].size(); ++x) {
                auto* room = w.CreateObject("Room");
                room->transform().SetPosition({static_cast<float>(x) * spacing, 0, -static_cast<float>(y) * spacing});
                art::BuildRoomModel(w, &room->transform(), codes[y][x]);
            }
        auto* cam = w.CreateObject("Main Camera");
        auto& c = cam->AddComponent<engine::Camera>();
        art::ApplyTempleAtmosphere(*w.GetModule<engine::Renderer>(), &c);
        const float cols = codes.empty() ? 1 : static_cast<float>(codes[0].size()), rows = static_cast<float>(codes.size());
        if (view == View::Above) {
            art::SetCeilingsVisible(w, false);
            cam->transform().SetPosition({(cols - 1) * spacing * 0.5f, 40, -(rows - 1) * spacing * 0.5f});
            cam->transform().SetEulerAngles({90, 0, 0});
            c.orthographic = true;
            c.orthographicSize = std::max(rows, cols * 720.0f / 1280.0f) * spacing * 0.55f;
            c.farClip = 100;
            w.GetModule<engine::Renderer>()->Settings().fog = false;
        } else {
            // The bottom-left room, looking diagonally across the whole maze: without fog every
            // room in view is drawn; with the temple's fog (the game's look) the far ones fade out.
            cam->transform().SetPosition({0, 1.6f, -(rows - 1) * spacing});
            cam->transform().SetEulerAngles({0, 45, 0});
            c.farClip = 1000;
            if (view == View::Inside) w.GetModule<engine::Renderer>()->Settings().fog = false;
        }
    });
    w.LoadSceneNow(0);
    auto* renderer = w.GetModule<engine::Renderer>();
    for (int i = 0; i < 5; ++i) w.Step(1.0f / 60.0f); // uploads and first-frame work
    renderer->Device().Finish();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        w.Step(1.0f / 60.0f);
        renderer->Device().Finish();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["worst_ms"] = ms.back();
    }
    state.counters["draws"] = renderer->LastFrame().drawn;
    if (!level.empty()) state.SetLabel(level);
}

void BM_EmptyFrame(benchmark::State& s) { RunFrames(s, View::Empty); }
void BM_LargestLevelInside(benchmark::State& s) { RunFrames(s, View::Inside); }
void BM_LargestLevelInsideFog(benchmark::State& s) { RunFrames(s, View::InsideFog); }
void BM_LargestLevelAbove(benchmark::State& s) { RunFrames(s, View::Above); }

} // namespace

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_LargestLevelInside)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_LargestLevelInsideFog)->Unit(benchmark::kMillisecond)->Iterations(120);
BENCHMARK(BM_LargestLevelAbove)->Unit(benchmark::kMillisecond)->Iterations(120);
