#pragma once
// After the last viewpoint (or the shortcut) the player is back at the waiting place and asks for
// the answer with the wait-answer button. Meanwhile, one step per frame, the state hands the level
// over to the answer phase:
//
//   Initialize  → the 2D answer map is made from m_mapTemplate (the scene's map template; the map
//                 builds itself from the maze). An empty template makes no map.
//   SetupAnswer → the answer state is prepared: Initialize() of the state registered under Answer
//                 (which reads Map()).
//   Normal      → ready: a select goes to the answer.
//
// Those two hand-offs are the whole seam to the answer phase: the map is a template the scene
// provides, the preparation is the Answer state's own Initialize.
#include "game/foundation/Engine.h"
#include "game/gameflow/GameStateManager.h"

#include <string>

namespace game {

class GyroCamera;

class WaitAnswerState : public IState<GameStateManager::States> {
public:
    using States = GameStateManager::States;
    static constexpr States kKey = States::WaitAnswer;
    enum class StepStates : int32_t { Initialize = 0, SetupAnswer = 1, Normal = 2, Max = 3 };

    // `messageRoot` holds the waiting place's message texts; `rig` is the viewer rig, which goes back
    // to `waitLocator`; `gyroCamera` the view, which a flat screen holds straight ahead.
    WaitAnswerState(StateManager<States>& owner, SceneObject* messageRoot, SceneObject* cursor, SceneObject* waitLocator,
                    SceneObject* timerText, Prefab waitAnswerUI, Prefab map2DTemplate, SceneObject* rig,
                    GyroCamera* gyroCamera);

    void Update(float delta) override;
    void Initialize() override {}
    void Shutdown() override {}
    void OnEnter(States prevState) override;
    void OnExit(States nextState) override;
    // Goes to the answer once it is prepared (IsReady); before that the select is refused with
    // "2DMap is NOT ready!" and the player may select again.
    void OnSelect() override;
    bool IsReady() const { return m_state == StepStates::Normal; }
    // After a walk: no wait-answer button, the answer follows as soon as it is prepared.
    void AnswerWhenReady() { m_isAnswerWhenReady = true; }

    void SetCameraToWaitLocation();
    void ClearText();
    void SetTextToObjects(const std::string& message);

    // The 2D answer map made from the template (nullptr before, or without a template).
    SceneObject* Map() const { return m_map2D.Get(); }
    StepStates Step() const { return m_state; }

private:
    Ref<SceneObject> m_messageRoot;
    Ref<SceneObject> m_cursor;
    Prefab m_waitAnswerUI;
    Ref<SceneObject> m_waitLocator;
    Ref<SceneObject> m_timerText;
    Prefab m_mapTemplate;
    Ref<SceneObject> m_map2D;
    Ref<SceneObject> m_rig;
    Ref<GyroCamera> m_gyroCamera;
    StepStates m_state = StepStates::Initialize;
    bool m_isAnswerWhenReady = false;
};

} // namespace game
