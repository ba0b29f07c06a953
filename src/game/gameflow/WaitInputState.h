#pragma once
// The waiting place before each viewpoint: the player reads which viewpoint comes next (n / N, and
// in time trial the seconds left) and starts the viewing by filling the start gaze button, by a
// click in the authoring tool, or at once in auto mode. Meanwhile the maze is culled for the coming
// viewpoint, the exit effect marks that viewpoint's ceiling, and the frame rate drops while the
// device lies still.
#include "game/foundation/Engine.h"
#include "game/gameflow/GameStateManager.h"

#include <string>

namespace game {

class CameraLocationSetter;
class FixedMapGenerator;
class IFader;
class ViewingState;

class WaitInputState : public IState<GameStateManager::States> {
public:
    using States = GameStateManager::States;
    static constexpr States kKey = States::WaitingForInput;
    static constexpr float SLOW_DOWN_TIME = 3.0f;

    // `messageRoot` holds the waiting place's message texts (shown and hidden as a whole); `rig` is
    // the viewer rig, which stands at `waitLocator` while the player waits.
    WaitInputState(StateManager<States>& owner, SceneObject* messageRoot, SceneObject* cursor, SceneObject* waitLocator,
                   SceneObject* timerText, IFader* fader, SceneObject* exitEffect, SceneObject* rig);

    void Update(float delta) override;
    void Initialize() override {}
    void Shutdown() override {}
    void OnEnter(States prevState) override;
    void OnExit(States nextState) override;
    void OnSelect() override;

    bool IsSlowDown() const { return m_isSlowDown; }
    bool IsTextSetup() const { return m_isTextSetup; }

private:
    void FindCamera();
    void SetCameraToWaitLocation();
    void SetupText();
    std::string GetMessageText() const;
    void SetTextToObjects(const std::string& message);
    void DisableRooms();
    void UpdateFps(float delta);
    void SetupExitEffect();
    ViewingState* Viewing() const;

    Ref<SceneObject> m_messageRoot;
    Ref<SceneObject> m_cursor;
    Ref<CameraLocationSetter> m_cameraController;
    Ref<SceneObject> m_waitLocator;
    Ref<SceneObject> m_timerText;
    Ref<IFader> m_fader;
    Ref<FixedMapGenerator> m_mapGenerator;
    Ref<SceneObject> m_exitEffect;
    Ref<SceneObject> m_rig;
    float m_slowDownTimer = 0;
    bool m_isTextSetup = false;
    bool m_isFirstEntry = true;
    bool m_isSlowDown = false;
    bool m_isRoomDisableReserved = false;
};

} // namespace game
