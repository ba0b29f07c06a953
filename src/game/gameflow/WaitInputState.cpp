/*
 * Holds the player at the waiting place until the next viewpoint may begin. OnEnter moves the rig
 * there and, except on the first entry, culls the maze at once. Update first waits until the
 * message can be written, then carries out a culling put off from the first entry, and after that
 * looks for a click or auto mode or else manages the frame rate. OnSelect refuses while the grid
 * is processing; otherwise it initializes the viewing state and starts the fade.
 */
#include "game/gameflow/WaitInputState.h"

#include "engine/app/Device.h"
#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/UIFader.h"
#include "game/foundation/Utility.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/SceneFlow.h"
#include "game/gameflow/ViewingState.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/persistence/GameData.h"
#include "game/persistence/TableManager.h"


namespace game {

WaitInputState::WaitInputState(StateManager<States>& owner, SceneObject* messageRoot, SceneObject* cursor,
                               SceneObject* waitLocator, SceneObject* timerText, IFader* fader, SceneObject* exitEffect,
                               SceneObject* rig)
    : IState(owner), m_messageRoot(messageRoot), m_cursor(cursor), m_waitLocator(waitLocator), m_timerText(timerText),
      m_fader(fader), m_exitEffect(exitEffect), m_rig(rig) {}

ViewingState* WaitInputState::Viewing() const {
    return Manager().State<ViewingState>();
}

void WaitInputState::FindCamera() {
    if (!m_cameraController) m_cameraController = CameraLocationSetter::Find();
}

void WaitInputState::OnEnter(States) {
    Log::Info("Wait Input State");
    m_isTextSetup = false;
    FindCamera();
    if (m_messageRoot) m_messageRoot->SetActive(true);
    if (m_cursor) m_cursor->SetActive(true);
    if (m_timerText) m_timerText->SetActive(false);
    SetCameraToWaitLocation();
    // On the first entry the camera locations may not be ready, so the culling is left to
    // DisableRooms, which Update calls.
    if (!m_isFirstEntry) {
        m_mapGenerator = FixedMapGenerator::Find();
        // The previous viewpoint's culling left cells switched off, so all are switched on before
        // SetupRooms culls for the coming one; rooms needed now could otherwise stay hidden.
        if (m_mapGenerator && m_mapGenerator->GetGrid()) m_mapGenerator->GetGrid()->SetAllCellActive(true);
        if (ViewingState* viewing = Viewing()) viewing->SetupRooms();
        SetupExitEffect();
    }
    // Must read m_isFirstEntry before the next line clears it, or the postponed culling would
    // never be reserved.
    m_isRoomDisableReserved = m_isFirstEntry;
    m_isFirstEntry = false;
    m_isSlowDown = false;
    m_slowDownTimer = 0;
}

void WaitInputState::SetCameraToWaitLocation() {
    if (m_rig && m_waitLocator) m_rig->transform().SetPosition(m_waitLocator->transform().Position());
}

void WaitInputState::Update(float delta) {
    // Until the text stands, nothing below runs, so neither a click nor auto mode can start a
    // viewpoint before its message has been written.
    if (!m_isTextSetup) {
        FindCamera();
        SetupText();
        return;
    }
    if (m_isRoomDisableReserved) DisableRooms();
    const bool click = engine::Device::IsAuthoringTool() && engine::Input::GetMouseButtonDown(engine::MouseButton::Left);
    LocalData* local = GameData::CurrentLocalData();
    // Auto mode selects in every frame, so a select refused because the grid is processing is
    // simply repeated in the next one.
    if ((click || (local && local->IsAutoMode)) && SceneFlow::IsInGameScene()) {
        OnSelect();
        return;
    }
    UpdateFps(delta);
}

void WaitInputState::SetupText() {
    CameraLocationSetter* setter = m_cameraController.Get();
    if (!setter || m_isTextSetup || !setter->HasStarted()) return;
    // Before the first viewpoint the rooms may still hold the markers they do not use.
    if (setter->UsedLocationCount() == 0 &&
        setter->LocationCount() == static_cast<int>(World::Current().FindObjectsWithTag(TagDefine::ROOM).size())) {
        setter->RemoveNullLocators();
        return;
    }
    const MessageDataTable& table = TableManager::Instance()->MessageTable();
    // The coming viewpoint is one past those used: with 2 of 5 used, the text ends in "3 / 5".
    std::string message = GetMessageText() + "\n" + table.GetMessage(MessageDataTable::MessageType::Turns) +
                          std::to_string(setter->UsedLocationCount() + 1) + " / " + std::to_string(setter->LocationCount());
    LocalData* local = GameData::CurrentLocalData();
    if (local && local->IsTimeTrial())
        message += "\n" + table.GetMessage(MessageDataTable::MessageType::RemainingSeconds) +
                   ViewingState::WholeSeconds(GameStateManager::RemainingViewingTime());
    SetTextToObjects(message);
    m_isTextSetup = true;
}

std::string WaitInputState::GetMessageText() const {
    LocalData* local = GameData::CurrentLocalData();
    const auto type = local && local->IsTimeTrial() ? MessageDataTable::MessageType::TimeTrialDescription
                                                    : MessageDataTable::MessageType::LookUp;
    return TableManager::Instance()->MessageTable().GetMessage(type);
}

void WaitInputState::SetTextToObjects(const std::string& message) {
    if (!m_messageRoot) return;
    Transform& root = m_messageRoot->transform();
    for (int i = 0; i < root.ChildCount(); ++i)
        if (auto* text = root.GetChild(i)->gameObject().GetComponent<engine::TextMesh>()) text->SetText(message);
}

void WaitInputState::DisableRooms() {
    CameraLocationSetter* setter = m_cameraController.Get();
    // The reservation stays set on this return, so the attempt is repeated each frame until the
    // locations are ready.
    if (!setter || !setter->HasStarted() || !setter->HasRemovedNull) return;
    if (ViewingState* viewing = Viewing()) viewing->SetupRooms();
    SetupExitEffect();
    m_isRoomDisableReserved = false;
}

// Lowers the frame rate after the device has turned slower than 1 for SLOW_DOWN_TIME seconds
// without a break. A single frame at 1.2 after 2.9 s of rest starts the wait again from zero. Once
// slow, only a rate above 1 restores full speed; exactly 1 keeps the slow rate but does prevent
// entering it.
void WaitInputState::UpdateFps(float delta) {
    if (!SceneFlow::IsActiveScene(SceneTypes::Game)) return;
    const float m = glm::length(engine::Input::GyroRotationRate());
    if (m_isSlowDown) {
        if (m > 1) {
            Utility::AdjustFrameRate(GameDefine::FPS);
            m_isSlowDown = false;
        }
        return;
    }
    if (m >= 1) {
        m_slowDownTimer = 0;
        return;
    }
    m_slowDownTimer += delta;
    if (m_slowDownTimer >= SLOW_DOWN_TIME) {
        m_isSlowDown = true;
        m_slowDownTimer = 0;
        Utility::AdjustFrameRate(GameDefine::SLOW_FPS);
    }
}

void WaitInputState::SetupExitEffect() {
    FindCamera();
    // Relies on the scene's hierarchy: the viewpoint's parent is its room, and the room has a
    // child named "Locator_ceiling". If a link is missing, the effect stays where it was.
    Transform* location = m_cameraController ? m_cameraController->CurrentLocation() : nullptr;
    Transform* room = location ? location->Parent() : nullptr;
    Transform* ceiling = room ? room->Find("Locator_ceiling") : nullptr;
    if (!ceiling) {
        Log::Error("Locator_ceiling was NOT found!");
        return;
    }
    if (m_exitEffect) m_exitEffect->transform().SetPosition(ceiling->Position());
}

void WaitInputState::OnSelect() {
    if (!m_mapGenerator) m_mapGenerator = FixedMapGenerator::Find();
    if (m_mapGenerator && m_mapGenerator->GetGrid() && m_mapGenerator->GetGrid()->IsProcessing()) {
        Log::Info("Room still processing!");
        return;
    }
    if (m_fader) m_fader->gameObject().SetActive(true);
    // Comes before the state change because it picks and moves to the viewpoint, or marks the
    // viewing as finished when none is left.
    if (ViewingState* viewing = Viewing()) viewing->Initialize();
    Manager().ChangeState(States::Fading);
    Utility::AdjustFrameRate(GameDefine::FPS);
}

void WaitInputState::OnExit(States) {
    if (m_messageRoot) m_messageRoot->SetActive(false);
    if (m_cursor) m_cursor->SetActive(false);
    // The device may have been lying still, and without this the slow rate would carry over into
    // the next state.
    Utility::AdjustFrameRate(GameDefine::FPS);
}

} // namespace game
