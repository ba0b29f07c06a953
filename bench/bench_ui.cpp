// The UI's per-frame work for a busy screen: layout and draw-list building of 500 elements (250
// images, 250 texts in three scripts), with texts unchanged and with every text changing each frame.
// Goal: under 2 ms per frame. The counter "rasterised" must stay 0 after the first frame: each
// glyph is rasterised once.
#include "engine/app/EngineModules.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

// A screen of 250 boxes, each with a label as its child, built anew for each benchmark function
// that declares one. The pointers in texts do not own the labels; the world does, so they are good
// only as long as this struct lives.
struct Screen {
    World world;
    std::vector<Text*> texts;

    Screen() {
        AddEngineModules(world, NullBackends());
        auto* root = world.CreateObject("Canvas");
        root->AddComponent<Canvas>();
        UISystem::Get(world).SetScreenSize({1920, 1080});
        const char* words[] = {"Temple of the Sun", "太陽の神殿", "太阳神殿"};
        for (int i = 0; i < 250; ++i) {
            // Ten columns by 25 rows around the centre. The integer division i / 10 gives the row:
            // i = 125 is column 5, row 12, so x = 25 and y = 6. Steps of 125 × 27 leave gaps
            // between the 120 × 24 boxes.
            float x = -600 + (i % 10) * 125.0f, y = 330 - (i / 10) * 27.0f;
            auto* box = world.CreateObject("Box", &root->transform());
            RectOf(*box).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {120, 24});
            box->AddComponent<Image>().color = {0.2f, 0.25f, 0.5f, 1};
            auto* label = world.CreateObject("Label", &box->transform());
            RectOf(*label).Stretch();
            auto& t = label->AddComponent<Text>();
            // The index makes each label's text distinct, even where the words repeat every third
            // box.
            t.SetText(std::string(words[i % 3]) + " " + std::to_string(i));
            t.fontSize = 14;
            t.alignment = TextAnchor::MiddleCenter;
            if (i % 5 == 0) label->AddComponent<Outline>();
            texts.push_back(&t);
        }
        UISystem::Get(world).BuildDrawLists(); // warms the atlas
    }
};

void BM_UiLayoutAndDraw500(benchmark::State& state) {
    Screen s;
    auto& ui = UISystem::Get(s.world);
    // Read after Screen has built its first lists, so the glyphs rasterised there are not counted.
    const uint64_t before = GlyphAtlas::Shared().RasterisedCount();
    size_t vertices = 0;
    for (auto _ : state) {
        const auto& lists = ui.BuildDrawLists();
        // Overwritten each frame: the counter shows the last frame's vertices in the first list,
        // not a sum.
        vertices = lists[0].vertices.size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["rasterised"] = static_cast<double>(GlyphAtlas::Shared().RasterisedCount() - before);
}
BENCHMARK(BM_UiLayoutAndDraw500)->Unit(benchmark::kMillisecond);

void BM_UiLayoutAndDraw500ChangingTexts(benchmark::State& state) {
    Screen s;
    auto& ui = UISystem::Get(s.world);
    const uint64_t before = GlyphAtlas::Shared().RasterisedCount();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Each text moves on by one per frame: label 0 reads "Score 1", then "Score 2", and 999 is
        // followed by 0. No label keeps its text, and making the strings is part of the measured
        // time.
        for (size_t i = 0; i < s.texts.size(); ++i) s.texts[i]->SetText("Score " + std::to_string((frame + i) % 1000));
        benchmark::DoNotOptimize(ui.BuildDrawLists().data());
    }
    state.counters["rasterised"] = static_cast<double>(GlyphAtlas::Shared().RasterisedCount() - before);
}
BENCHMARK(BM_UiLayoutAndDraw500ChangingTexts)->Unit(benchmark::kMillisecond);

void BM_UiHitTest500(benchmark::State& state) {
    Screen s;
    auto& ui = UISystem::Get(s.world);
    // The screen's centre falls inside box 125, which spans -35 to 85 across and -6 to 18 up from
    // it. No lists are built in the loop, so the time is the query's own.
    for (auto _ : state) benchmark::DoNotOptimize(ui.Raycast({960, 540}));
}
BENCHMARK(BM_UiHitTest500)->Unit(benchmark::kMicrosecond);

} // namespace
