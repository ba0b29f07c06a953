#pragma once
// The component that drives the game scene: creates the seven game states when it starts, advances
// the state machine once per frame, forwards the player's select, and opens the pause menu when a
// touch is held for the pause time or the back key is pressed.
#include "game/foundation/Engine.h"
#include "game/foundation/Timer.h"
#include "game/gameflow/StateManager.h"

#include <functional>
#include <memory>

namespace game {

class GyroCamera;
class IFader;
class InGameUI;

class GameStateManager : public Component {
public:
    // The level's (tagged TagDefine::GAME_MANAGER); nullptr outside a level.
    static GameStateManager* Find();
    // What is left of the viewing time of the level's viewing state; 0 outside a level.
    static float RemainingViewingTime();

    enum class States : int32_t {
        Boot = 0, WaitingForInput = 1, Viewing = 2, Fading = 3, NextPlayer = 4, WaitAnswer = 5, Answer = 6,
        Gameover = 7, Max = 8,
        // Only where the scene provides it (m_walkStateTemplate): after Max, which counts the states
        // every level has.
        Walk = 9
    };

    // Scene-configured.
    // The first of the waiting place's message texts, and what holds them all (shown and hidden as
    // a whole while the player waits).
    Ref<SceneObject> m_messageText;
    Ref<SceneObject> m_messageRoot;
    // The viewer rig, which the viewpoints, the waiting place and the walk move.
    Ref<SceneObject> m_rig;
    Ref<SceneObject> m_timerText;
    float m_mapViewDuration = 5;
    Ref<SceneObject> m_answerCameraLocation;
    Ref<SceneObject> m_cursor;
    Ref<SceneObject> m_distantCursor;
    Ref<SceneObject> m_teleportLocator;
    Prefab m_waitAnswerUI;
    Prefab m_answerUITemplate;
    Prefab m_adventurerTemplate;
    Ref<IFader> m_fader;
    States m_startState = States::WaitingForInput;
    Ref<SceneObject> m_exitObject;
    Ref<SceneObject> m_exitEffect;
    Prefab m_gameoverUITemplate;
    Prefab m_map2DTemplate;
    Prefab m_pauseMenuTemplate;
    // Still while the pause menu is open: the view's gyroscope camera, and the gaze reticle hidden.
    Ref<GyroCamera> m_gyroCamera;
    Ref<SceneObject> m_reticle;
    // The answer phase's state, made when the states are created (registered under Answer). The
    // wait-answer state prepares it by calling its Initialize while the player waits. The scene
    // provides it; without one, Answer is a state that only announces itself.
    using StateTemplate = std::function<std::unique_ptr<IState<States>>(GameStateManager&, StateManager<States>&)>;
    StateTemplate m_answerStateTemplate;
    // The walk (registered under Walk), which a level whose route is checked by walking goes to after
    // its last viewpoint. Without one, every level asks.
    StateTemplate m_walkStateTemplate;

    // How long a held touch takes to pause: the player's hold-to-pause time.
    float PauseTime() const;

    void Select();
    void ChangeState(States nextState);
    IState<States>* GetState(States state) const;
    // The state of type S (ViewingState, WaitAnswerState, ...) under its own key; nullptr before the
    // states are made or when the scene registered another kind of state there.
    template <class S> S* State() const { return m_stateManager ? m_stateManager->template State<S>() : nullptr; }
    States CurrentState() const;

    void SetupGame();
    void SetupViewDuration();
    void Setup();
    void UpdatePause();
    // Opens the pause menu now (the pause mark's tap), where the game may pause; false where it may not.
    bool Pause();
    // Closes the pause (the pause menu calls it when it has gone): the game goes on where it stood.
    void Resume();
    void UpdatePressTime();
    bool IsPausableState() const;
    // Whether holding the touch or Escape may pause the game in this state.
    static bool IsPausable(States state);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    InGameUI* InGameInterface();
    void ShowPaused(bool isPaused);

    std::unique_ptr<StateManager<States>> m_stateManager;
    Ref<InGameUI> m_inGameUI;
    std::unique_ptr<Timer> m_pauseTimer;
};

} // namespace game
