#pragma once
// The first game state: waits three frames for the scene to settle, then hands over to the start state.
#include "game/gameflow/GameStateManager.h"

namespace game {

class BootState : public IState<GameStateManager::States> {
public:
    using States = GameStateManager::States;
    static constexpr States kKey = States::Boot;
    static constexpr int WAIT_FRAME_COUNT = 3;

    BootState(StateManager<States>& owner, States startState) : IState(owner), m_startState(startState) {}


    void Update(float delta) override;
    void Initialize() override {}
    void Shutdown() override {}
    void OnEnter(States) override {}
    void OnExit(States) override {}

private:
    States m_startState;
    int m_frameCount = 0;
};

} // namespace game
