// Engine core costs: one frame's update of many components, and building/destroying a prefab.
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 0.5f; }
};

// Frame cost with N active components updating (goal: 10,000 under 0.5 ms).
void BM_UpdateComponents(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World w;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n / 10; ++i) {
        SceneObject* o = w.CreateObject("o");
        for (int k = 0; k < 10; ++k) o->AddComponent<Spinner>();
    }
    w.StepFixed();
    for (auto _ : state) w.StepFixed();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_UpdateComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Instantiate + destroy of a 50-object template (goal: under 50 µs).
void BM_InstantiateDestroyPrefab(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World w;
    Prefab p("Room", [&w](Transform* parent) {
        SceneObject* root = w.CreateObject("Room", parent);
        SceneObject* level = root;
        for (int i = 0; i < 49; ++i) {
            SceneObject* c = w.CreateObject("part", &(i % 7 == 0 ? root : level)->transform());
            c->AddComponent<Spinner>();
            if (i % 7 == 0) level = c;
        }
        return root;
    });
    for (auto _ : state) {
        SceneObject* o = w.Instantiate(p);
        w.DestroyImmediate(o);
    }
}
BENCHMARK(BM_InstantiateDestroyPrefab)->Unit(benchmark::kMicrosecond);

} // namespace
