// What a frame of the walk costs beside a frame of viewing, headless, on the same level (3), side
// by side in one run: each builds the game scene as the command line does (checked by walking),
// brings it to the phase (the first viewpoint being viewed; the walk standing in the start room,
// its doorway markers shown), then times single frames there. The walk should cost no more than
// viewing: like a viewpoint, it leaves out the rooms that cannot be seen from where the player
// stands (only a move, 0.5 s, has them all on).
#include "engine/app/Device.h"
#include "engine/app/EngineModules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"
#include "game/gameflow/GameStateManager.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/walk/WalkState.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using States = game::GameStateManager::States;

struct Level3 {
    engine::World world;
    game::GameStateManager* gsm = nullptr;

    Level3() {
        engine::Random::Seed(3);
        engine::Backends backends = engine::NullBackends();
        backends.input = std::make_unique<engine::ScriptedInput>();
        engine::AddEngineModules(world, std::move(backends));
        scenes::Launch launch;
        launch.startScene = game::SceneTypes::Game;
        launch.level = 3;
        launch.mode = game::GameDefine::GameMode::Normal;
        launch.autoView = true;
        launch.check = game::CheckMode::Walk;
        scenes::RegisterScenes(world, launch);
        world.LoadSceneNow(static_cast<int>(game::SceneTypes::Boot));
    }
    ~Level3() { world.Shutdown(); }

    bool StepUntil(const auto& done) {
        for (int frame = 0; frame < 60 * 60; ++frame) {
            world.StepFixed();
            if (!gsm) gsm = world.FindObjectOfType<game::GameStateManager>();
            if (gsm && done()) return true;
        }
        return false;
    }
};

// Frames of one phase, timed one by one; `reach` brings the level there first.
template <class Reach> void TimeFrames(benchmark::State& state, const char* dataName, Reach reach) {
    engine::Log::SetConsoleEnabled(false);
    const auto dataDir = std::filesystem::temp_directory_path() / dataName;
    engine::Device::SetPersistentDataPath(dataDir);
    {
        Level3 level;
        if (!reach(level)) {
            state.SkipWithError("the phase was never reached");
            return;
        }
        for (auto _ : state) level.world.StepFixed();
    }
    std::filesystem::remove_all(dataDir);
}

void BM_ViewingFrameLevel3(benchmark::State& state) {
    TimeFrames(state, "waymark-bench-walk-viewing", [](Level3& l) {
        // A second into the first viewpoint, once its rooms have been culled.
        return l.StepUntil([&] { return l.gsm->CurrentState() == States::Viewing; }) &&
               (l.world.StepFrames(60), l.gsm->CurrentState() == States::Viewing);
    });
}

void BM_WalkFrameLevel3(benchmark::State& state) {
    TimeFrames(state, "waymark-bench-walk-walking", [](Level3& l) {
        if (!l.StepUntil([&] { return l.gsm->CurrentState() == States::Viewing; })) return false;
        l.gsm->ChangeState(States::Walk); // as after the last viewpoint
        return l.StepUntil([&] {
            const auto* walk = l.gsm->State<game::WalkState>();
            const auto* generator = l.world.FindObjectOfType<game::FixedMapGenerator>();
            return walk && walk->CurrentStep() == game::WalkState::Step::Choose && generator &&
                   generator->GetGrid() && !generator->GetGrid()->IsProcessing();
        });
    });
}

BENCHMARK(BM_ViewingFrameLevel3)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_WalkFrameLevel3)->Unit(benchmark::kMicrosecond)->Iterations(600);

} // namespace
