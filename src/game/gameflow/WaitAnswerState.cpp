/*
 * Bridges the last viewpoint and the answer by spreading the preparation over frames. OnEnter
 * clears the waiting place, moves the rig there and restarts the steps; Update then makes the map,
 * and a frame later initializes the answer state. Once the step is Normal, OnSelect may change
 * state, called either by the player's request or by Update itself when AnswerWhenReady was set.
 */
#include "game/gameflow/WaitAnswerState.h"

#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"
#include "game/devicecamera/GyroCamera.h"
#include "game/foundation/Utility.h"

namespace game {

WaitAnswerState::WaitAnswerState(StateManager<States>& owner, SceneObject* messageRoot, SceneObject* cursor,
                                 SceneObject* waitLocator, SceneObject* timerText, Prefab waitAnswerUI, Prefab map2DTemplate,
                                 SceneObject* rig, GyroCamera* gyroCamera)
    : IState(owner), m_messageRoot(messageRoot), m_cursor(cursor), m_waitAnswerUI(std::move(waitAnswerUI)),
      m_waitLocator(waitLocator), m_timerText(timerText), m_mapTemplate(std::move(map2DTemplate)), m_rig(rig),
      m_gyroCamera(gyroCamera) {}

void WaitAnswerState::OnEnter(States) {
    Log::Info("Wait Answer State");
    m_state = StepStates::Initialize;
    if (m_cursor) m_cursor->SetActive(false);
    ClearText();
    if (!engine::Input::HeadMountedViewer()) {
        // A flat screen: the map is read straight ahead, so the view stops following the device.
        if (GyroCamera* gyro = m_gyroCamera.Get()) {
            gyro->SetEnabled(false);
            gyro->transform().SetLocalRotation(engine::math::Identity());
        }
        // Little moves while the player reads a still view, so a low frame rate is enough; OnExit
        // restores the normal one.
        Utility::AdjustFrameRate(GameDefine::SLOW_FPS);
    }
    SetCameraToWaitLocation();
    // The flag is read on entry, so AnswerWhenReady must be called before this state is entered to
    // keep the button from appearing.
    if (m_waitAnswerUI && !m_isAnswerWhenReady) World::Current().Instantiate(m_waitAnswerUI, nullptr, Vec3(0), engine::math::Identity());
}

void WaitAnswerState::Update(float) {
    switch (m_state) {
    case StepStates::Initialize:
        if (m_mapTemplate) m_map2D = World::Current().Instantiate(m_mapTemplate);
        // Ending the frame's work here puts the map in place before the answer state's Initialize,
        // which reads it through Map().
        m_state = StepStates::SetupAnswer;
        break;
    case StepStates::SetupAnswer:
        if (auto* answer = Manager().GetState(States::Answer)) answer->Initialize();
        // Must be set before OnSelect, which refuses any other step; the automatic answer would
        // otherwise be lost, as this step runs once.
        m_state = StepStates::Normal;
        if (m_isAnswerWhenReady) OnSelect();
        break;
    default: break;
    }
}

void WaitAnswerState::OnSelect() {
    if (m_state == StepStates::Normal)
        Manager().ChangeState(States::Answer);
    else
        Log::Info("2DMap is NOT ready!");
}

void WaitAnswerState::OnExit(States) {
    Utility::AdjustFrameRate(GameDefine::FPS);
    if (m_messageRoot) m_messageRoot->SetActive(false);
}

void WaitAnswerState::SetCameraToWaitLocation() {
    if (m_rig && m_waitLocator) m_rig->transform().SetPosition(m_waitLocator->transform().Position());
}

void WaitAnswerState::ClearText() {
    if (m_timerText) m_timerText->SetActive(false);
    // The root is shown while the empty message hides its children, so a later message needs only
    // SetTextToObjects to appear.
    if (m_messageRoot) m_messageRoot->SetActive(true);
    SetTextToObjects("");
}

void WaitAnswerState::SetTextToObjects(const std::string& message) {
    if (!m_messageRoot) return;
    Transform& root = m_messageRoot->transform();
    // Only direct children are reached; a text nested deeper keeps its content and follows its
    // parent's visibility.
    for (int i = 0; i < root.ChildCount(); ++i) {
        SceneObject& child = root.GetChild(i)->gameObject();
        // An empty message hides the texts; a message is written into every one of them.
        child.SetActive(!message.empty());
        if (auto* text = child.GetComponent<engine::TextMesh>()) text->SetText(message);
    }
}

} // namespace game
