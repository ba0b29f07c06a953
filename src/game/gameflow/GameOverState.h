#pragma once
// The end of a time trial that ran out: the game-over interface plays at the waiting place and
// asks what next; the level then starts again, or the game returns to the main menu.
#include "game/foundation/Engine.h"
#include "game/gameflow/GameStateManager.h"

namespace game {

class GameoverUI;

class GameOverState : public IState<GameStateManager::States> {
public:
    using States = GameStateManager::States;
    static constexpr States kKey = States::Gameover;

    GameOverState(StateManager<States>& owner, Prefab uiTemplate) : IState(owner), m_uiTemplate(std::move(uiTemplate)) {}

    void Update(float delta) override;
    void Initialize() override {}
    void Shutdown() override {}
    void OnEnter(States prevState) override;
    void OnExit(States) override {}

    GameoverUI* Interface() const { return m_gameoverUI.Get(); }

private:
    Prefab m_uiTemplate;
    Ref<GameoverUI> m_gameoverUI;
    bool m_isLeaving = false;
};

} // namespace game
