// What a frame of the walk costs beside a frame of viewing, headless, on the same level (3), side
// by side in one run: each builds the game scene as the command line does (checked by walking),
// brings it to the phase (the first viewpoint being viewed; the walk standing in the start room,
// its doorway markers shown), then times single frames there. The walk should cost no more than
// viewing: like a viewpoint, it leaves out the rooms that cannot be seen from where the player
// stands (only a move, 0.5 s, has them all on).
#include "BenchLevel.h"
#include "game/gameflow/GameStateManager.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/walk/WalkState.h"

#include <benchmark/benchmark.h>

namespace {

using States = game::GameStateManager::States;

// Level 3 checked by walking, with its state manager once it is there.
struct Level3 : bench::HeadlessGame {
    game::GameStateManager* gsm = nullptr;

    Level3() : HeadlessGame(Launch(), 3) {}
    static scenes::Launch Launch() {
        scenes::Launch launch = bench::LevelLaunch(3);
        launch.check = game::CheckMode::Walk;
        return launch;
    }
    bool StepUntil(const auto& done) {
        return HeadlessGame::StepUntil([&] {
            if (!gsm) gsm = world.FindObjectOfType<game::GameStateManager>();
            return gsm && done();
        });
    }
};

// Frames of one phase, timed one by one; `reach` brings the level there first.
template <class Reach> void TimeFrames(benchmark::State& state, const char* dataName, Reach reach) {
    bench::BenchData data(dataName);
    Level3 level;
    if (!reach(level)) {
        state.SkipWithError("the phase was never reached");
        return;
    }
    for (auto _ : state) level.world.StepFixed();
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
