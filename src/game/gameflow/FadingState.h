#pragma once
// Fades the screen between states. After a viewpoint it decides what follows: the next viewpoint,
// the wait for the answer after the last one, or the game over of a time trial that ran out. A
// skipped viewpoint blacks out at once. The exit button cannot be filled while fading.
#include "game/foundation/Engine.h"
#include "game/gameflow/GameStateManager.h"
#include "game/persistence/SoundManager.h"

namespace game {

class IFader;

class FadingState : public IState<GameStateManager::States> {
public:
    using States = GameStateManager::States;
    static constexpr States kKey = States::Fading;
    // A game over leads to Gameover, not to the answer check.
    static constexpr bool IS_CHECK_ANSWER_ON_GAMEOVER = false;

    FadingState(StateManager<States>& owner, IFader* fader, SceneObject* exitObject);

    void Update(float delta) override;
    void Initialize() override {}
    void Shutdown() override {}
    void OnEnter(States prevState) override;
    void OnExit(States nextState) override;

    bool IsEndGame() const;
    void SkipFade();

private:
    void SetupFromPreviousState(States prevState);
    void SetupFromViewState(States prevState);
    void SetExitColliderEnabled(bool enabled);

    States m_nextState = States::Viewing;
    SoundManager::SEType m_playbackSE = SoundManager::SEType::Max;
    Ref<IFader> m_fader;
    Ref<SceneObject> m_uiRoot;
    Ref<SceneObject> m_exitObject;
};

} // namespace game
