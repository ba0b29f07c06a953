#pragma once
// The game states that follow Boot. Each is the small stand-in it must be until its own work lands:
// it announces itself on entry and otherwise waits.
#include "game/gameflow/GameStateManager.h"

#include <string>

namespace game {

class SimpleGameState : public IState<GameStateManager::States> {
public:
    using States = GameStateManager::States;
    SimpleGameState(StateManager<States>& owner, std::string enterLog)
        : IState(owner), m_enterLog(std::move(enterLog)) {}
    void Update(float) override {}
    void Initialize() override {}
    void Shutdown() override {}
    void OnEnter(States) override { Log::Info("{}", m_enterLog); }
    void OnExit(States) override {}

private:
    std::string m_enterLog;
};

class WaitInputState : public SimpleGameState {
public:
    explicit WaitInputState(StateManager<States>& owner) : SimpleGameState(owner, "Wait Input State") {}
};

class FadingState : public SimpleGameState {
public:
    explicit FadingState(StateManager<States>& owner) : SimpleGameState(owner, "Fading State") {}
};

class WaitAnswerState : public SimpleGameState {
public:
    explicit WaitAnswerState(StateManager<States>& owner) : SimpleGameState(owner, "Wait Answer State") {}
};

class AnswerState : public SimpleGameState {
public:
    explicit AnswerState(StateManager<States>& owner) : SimpleGameState(owner, "Answer State") {}
};

class GameOverState : public SimpleGameState {
public:
    explicit GameOverState(StateManager<States>& owner) : SimpleGameState(owner, "Game Over State") {}
};

} // namespace game
