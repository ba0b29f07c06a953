// Physics costs: a full 360-ray culling sweep over a maze of rooms, and a frame of trigger events.
#include "engine/app/EngineModules.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/LayerDefine.h"
#include "game/gameflow/CameraLocator.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/maze/RoomDisabler.h"
#include "game/maze/RoomGeometry.h"
#include "game/persistence/GameData.h"
#include "scenes/maze/MapGeneratorSetup.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace engine;

namespace {

// A side × side maze of rooms 10 apart, each a floor and four walls with a doorway gap, on "Room".
void BuildRooms(World& w, int side) {
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            SceneObject* room = w.CreateObject("Room");
            room->SetTag("Room");
            room->transform().SetPosition({x * 10.0f, 0, -y * 10.0f});
            auto part = [&](Vec3 pos, Vec3 size) {
                SceneObject* p = w.CreateObject("Wall", &room->transform());
                p->SetLayer(game::LayerDefine::ROOM);
                p->transform().SetLocalPosition(pos);
                p->AddComponent<BoxCollider>().size = size;
            };
            part({0, -0.1f, 0}, {10, 0.2f, 10});
            part({-3, 2, 5}, {4, 4, 0.2f}); // each side: two wall pieces around a doorway
            part({3, 2, 5}, {4, 4, 0.2f});
            part({-3, 2, -5}, {4, 4, 0.2f});
            part({3, 2, -5}, {4, 4, 0.2f});
            part({5, 2, -3}, {0.2f, 4, 4});
            part({5, 2, 3}, {0.2f, 4, 4});
            part({-5, 2, -3}, {0.2f, 4, 4});
            part({-5, 2, 3}, {0.2f, 4, 4});
        }
}

// One viewpoint's sweep: 360 rays of 30 units against "Room" (goal: under 1 ms in total).
void BM_RaySweep360(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World w;
    auto& physics = AddEngineModules(w, NullBackends()).physics;
    const int side = static_cast<int>(state.range(0));
    BuildRooms(w, side);
    w.StepFixed();
    const Vec3 eye{side / 2 * 10.0f, 1.5f, -side / 2 * 10.0f};
    int hits = 0;
    for (auto _ : state) {
        for (int i = 0; i < 360; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 180.0f;
            RaycastHit hit;
            hits += physics.Raycast(eye, {std::cos(a), -0.05f, std::sin(a)}, hit, 30, Layers::Mask(game::LayerDefine::ROOM));
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
}
BENCHMARK(BM_RaySweep360)->Arg(10)->Arg(16)->Unit(benchmark::kMicrosecond);

// The largest packaged level, built by the game's generator with the game's room templates.
void BuildLevel(World& w, const char* name) {
    SceneObject* data = w.CreateObject("GameData");
    data->AddComponent<game::LocalData>();
    data->AddComponent<game::GameData>();
    scenes::maze::MapGeneratorOptions options;
    options.markers = false;
    options.inactive = true;
    const scenes::maze::MapGeneratorParts parts = scenes::maze::BuildMapGenerator(w, options);
    game::CSVReader table("//");
    table.Load(std::string("Tables/Map/") + name); // from the packaged resources
    parts.generator->LoadTable(table);
    parts.object->SetActive(true);
    w.StepFrames(2);
}

// The culling sweep of every viewpoint of Level16 (8 × 8): per sweep, 360 rays of 30 units on the
// "Room" layer and the room lookup of each hit, as the culling does them (goal: under 1 ms).
void BM_CullSweepLevel16(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World w;
    auto& physics = AddEngineModules(w, NullBackends()).physics;
    BuildLevel(w, "Level16");
    std::vector<Vec3> eyes;
    for (auto* c : w.FindObjectsOfType<game::CameraLocator>(true))
        eyes.push_back(c->transform().Position() + Vec3(0, game::room::kEyeHeight, 0));
    size_t next = 0;
    int rooms = 0;
    for (auto _ : state) {
        const Vec3 eye = eyes[next++ % eyes.size()];
        for (int i = 0; i < game::RoomDisabler::NUMBER_OF_RAYS; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 180.0f;
            RaycastHit hit;
            if (physics.Raycast(eye, {std::cos(a), 0, std::sin(a)}, hit, game::RoomDisabler::RAY_DISTANCE,
                                Layers::Mask(game::LayerDefine::ROOM)))
                rooms += game::RoomDisabler::FindRoomFromHitTarget(hit.gameObject()) != nullptr;
        }
    }
    benchmark::DoNotOptimize(rooms);
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
    state.counters["viewpoints"] = static_cast<double>(eyes.size());
}
BENCHMARK(BM_CullSweepLevel16)->Unit(benchmark::kMicrosecond);

// The physics step of a frame in which nothing moves, on the largest level: what a standing maze
// costs every frame (placements re-read, no pairs to test).
void BM_PhysicsStepLevel16(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World w;
    auto& physics = AddEngineModules(w, NullBackends()).physics;
    BuildLevel(w, "Level16");
    for (auto _ : state) physics.OnPhysics(w);
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
}
BENCHMARK(BM_PhysicsStepLevel16)->Unit(benchmark::kMicrosecond);

struct Counter : Component {
    int events = 0;
    void OnTriggerEnter(Collider&) override { ++events; }
    void OnTriggerStay(Collider&) override { ++events; }
    void OnTriggerExit(Collider&) override { ++events; }
};

// One frame with 200 colliders: 100 moving trigger cursors, each resting in a button (goal: under 0.2 ms).
void BM_TriggerEvents200(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    World w;
    AddEngineModules(w, NullBackends());
    std::vector<SceneObject*> cursors;
    for (int i = 0; i < 100; ++i) {
        const Vec3 at{static_cast<float>(i % 10) * 3, 0, static_cast<float>(i / 10) * 3};
        SceneObject* button = w.CreateObject("Button");
        button->transform().SetPosition(at);
        button->AddComponent<BoxCollider>();
        button->AddComponent<Counter>();
        SceneObject* cursor = w.CreateObject("Cursor");
        cursor->transform().SetPosition(at);
        auto& s = cursor->AddComponent<SphereCollider>();
        s.isTrigger = true;
        s.radius = 0.1f;
        cursors.push_back(cursor);
    }
    w.StepFixed();
    float t = 0;
    for (auto _ : state) {
        t += 0.01f;
        for (size_t i = 0; i < cursors.size(); ++i) {
            const Vec3 at{static_cast<float>(i % 10) * 3, 0, static_cast<float>(i / 10) * 3};
            cursors[i]->transform().SetPosition(at + Vec3(0.3f * std::sin(t), 0, 0));
        }
        w.StepFixed();
    }
}
BENCHMARK(BM_TriggerEvents200)->Unit(benchmark::kMicrosecond);

} // namespace
