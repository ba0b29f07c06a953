/*
 * Runs the walk as one state of the game's state machine. OnEnter takes the grid and the route,
 * stands the player in the first room and fades in; Update then alternates between choosing a
 * doorway and moving through it. The last entry of m_walk is the room the player is in, and the
 * doorway and facing code starts from it. Finish is where every ending meets: it scores and
 * records the walk and starts the fade, after which Update changes to the next state.
 */
#include "game/walk/WalkState.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/devicecamera/GyroCamera.h"
#include "game/foundation/ColorDefine.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/ViewingState.h"
#include "game/gameflow/WaitAnswerState.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SoundManager.h"
#include "game/walk/AttemptLog.h"
#include "game/walk/WalkDoorways.h"
#include "game/walk/WalkTextTable.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {

using Input = engine::Input;
using Key = engine::Key;

// Null when the grid gives no cell or the cell holds no room; OpenDoorways then takes that side as
// closed.
Room* RoomAt(Grid& grid, Point index) {
    Cell* cell = grid.GetCell(index);
    return cell ? cell->GetRoom() : nullptr;
}

// The view's heading on the floor's plane; none when looking straight up or down.
std::optional<Vec3> ViewHeading() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    Vec3 f = camera->transform().Forward();
    f.y = 0;
    const float length = glm::length(f);
    // Forward has length 1, so less than 0.2 on the floor's plane means a view within about 11.5
    // degrees of vertical, where the heading would swing at the slightest movement.
    if (length < 0.2f) return std::nullopt;
    return f / length;
}

void PlayVoice(SoundManager::VoiceType voice) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayVoice(voice);
}

// For the log only; the player's texts come from WalkTextTable.
const char* EndName(WalkState::End end) {
    switch (end) {
    case WalkState::End::Goal: return "the goal";
    case WalkState::End::GaveUp: return "given up";
    case WalkState::End::OutOfMoves: return "out of moves";
    default: return "time up";
    }
}

} // namespace

WalkState::WalkState(StateManager<States>& owner, Ref<IFader> fader, Ref<WalkDoorways> doorways, Ref<SceneObject> rig,
                     Ref<GyroCamera> gyroCamera, Settings settings)
    : IState(owner), m_fader(std::move(fader)), m_doorways(std::move(doorways)), m_rig(std::move(rig)),
      m_gyroCamera(std::move(gyroCamera)), m_settings(settings) {}

std::array<bool, 4> WalkState::OpenDoorways(Grid& grid, Point room) {
    std::array<bool, 4> open{};
    const Room* here = RoomAt(grid, room);
    if (!here) return open;
    for (size_t i = 0; i < DIRECTIONS.size(); ++i) {
        const Point d = DIRECTIONS[i];
        const Room* next = RoomAt(grid, room + d);
        const Vec3 v(static_cast<float>(d.X), 0, static_cast<float>(d.Y));
        // Both rooms must have a connector towards the other. Map Y becomes world z here: for Up,
        // v is (0, 0, -1), and the next room is asked for (0, 0, 1).
        open[i] = next && here->GetConnectorInDirection(v) && next->GetConnectorInDirection(-v);
    }
    return open;
}

// The state object is used again for later walks, so whatever the last one left behind is reset
// first.
void WalkState::OnEnter(States) {
    Log::Info("Walk State");
    m_walk.clear();
    m_result.reset();
    m_end.reset();
    m_seconds = 0;
    m_dwell = 0;
    m_isGivingUp = false;
    m_isPromptPending = false;
    m_isShowingDoorways = false;
    FixedMapGenerator* generator = FixedMapGenerator::Find();
    m_grid = generator ? generator->GetGrid() : nullptr;
    m_route = generator ? generator->PathList : std::vector<Point>{};
    if (!m_grid || m_route.empty()) {
        // Nothing to walk in: the answer is shown as it would be.
        Log::Error("The walk has no maze or no route; the answer follows");
        // m_walk is still empty here, which Finish and WalkScore::Of accept. StandIn and the
        // doorway helpers do not: they need the grid and a room to stand in.
        Finish(End::GaveUp);
        return;
    }
    // Every room is there to be walked through, as lit as while viewing (StandIn then leaves out
    // what cannot be seen from where the player stands, as viewing does).
    m_grid->SetAllCellActive(true);
    if (GyroCamera* gyro = m_gyroCamera.Get()) gyro->SetEnabled(true);
    if (m_doorways) m_doorways->Hide();
    // The viewing time shows on only where it keeps running: in a time trial.
    const LocalData* local = GameData::CurrentLocalData();
    if (GameStateManager* gsm = GameStateManager::Find())
        if (SceneObject* text = gsm->m_timerText.Get()) text->SetActive(local && local->IsTimeTrial());
    // StandIn comes first: it fills m_walk and m_open, from which FaceFirstDoorway picks the
    // doorway.
    StandIn(m_route.front());
    FaceFirstDoorway();
    if (IFader* fader = m_fader.Get()) {
        fader->gameObject().SetActive(true);
        fader->StartFade(ColorDefine::BLACK, ColorDefine::TRANSPARENT_BLACK, fader->m_fadeDuration, nullptr);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(SoundManager::BGMType::Play0, 1.0f, true);
    m_step = Step::FadeIn;
}

// Arrival in a room, at the start and after each move. This is the one place where m_walk grows,
// so its size less one is the number of moves completed. Clearing the faced doorway and the dwell
// makes a gaze start from nothing in the new room.
void WalkState::StandIn(Point room) {
    m_walk.push_back(room);
    m_open = OpenDoorways(*m_grid, room);
    m_faced.reset();
    m_dwell = 0;
    Room* here = RoomAt(*m_grid, room);
    SceneObject* rig = m_rig.Get();
    // The room already counts as entered at this point; without a rig only the view stays where it
    // was.
    if (!here || !rig) return;
    rig->transform().SetPosition(here->transform().Position());
    // Only the rooms that can be seen from here stay on (culled from the room, as from a
    // viewpoint); until the culling has run, all are.
    m_grid->DisableUnusedRooms(&here->gameObject());
}

void WalkState::ShowDoorways() {
    Room* here = RoomAt(*m_grid, m_walk.back());
    // The flag stays false on this return, so Update tries again on the next frame; choosing a
    // doorway works without the markers.
    if (!m_doorways || !here) return;
    std::array<Vec3, 4> directions{};
    for (size_t i = 0; i < DIRECTIONS.size(); ++i)
        if (Room* next = m_open[i] ? RoomAt(*m_grid, m_walk.back() + DIRECTIONS[i]) : nullptr)
            directions[i] = glm::normalize(next->transform().Position() - here->transform().Position());
    m_doorways->Place(here->transform().Position(), directions, m_open);
    m_isShowingDoorways = true;
}

void WalkState::FaceFirstDoorway() {
    // The rig turns so that the view, as the device holds it now, looks through the first open
    // doorway; the view itself is never turned (the head-mounted viewer stays comfortable).
    SceneObject* rig = m_rig.Get();
    Room* here = RoomAt(*m_grid, m_walk.back());
    engine::Camera* camera = engine::Camera::Main();
    if (!rig || !here || !camera) return;
    for (size_t i = 0; i < DIRECTIONS.size(); ++i) {
        if (!m_open[i]) continue;
        // Not checked for null: m_open is true only where OpenDoorways found a room.
        Room* next = RoomAt(*m_grid, m_walk.back() + DIRECTIONS[i]);
        Vec3 to = next->transform().Position() - here->transform().Position();
        to.y = 0;
        // The local rotation leaves out the rig's present turn, which is about to be replaced.
        Vec3 local = camera->transform().LocalRotation() * engine::math::Forward;
        local.y = 0;
        const float localYaw = glm::length(local) > 0.2f ? std::atan2(local.x, local.z) : 0.0f;
        const float targetYaw = std::atan2(to.x, to.z);
        // The rig makes up the difference between doorway and device: for a doorway at yaw 90 with
        // the device held at 30, the rig turns to 60. When the device points almost straight up or
        // down its yaw counts as 0.
        rig->transform().SetRotation(engine::math::Euler(0, glm::degrees(targetYaw - localYaw), 0));
        return;
    }
}

std::optional<int> WalkState::FindFaced() const {
    const std::optional<Vec3> heading = ViewHeading();
    Room* here = m_grid ? RoomAt(*m_grid, m_walk.back()) : nullptr;
    if (!heading || !here) return std::nullopt;
    std::optional<int> best;
    // The best cosine starts at the limit angle, so a doorway outside it can't win. With 40
    // degrees the limit is about 0.766: a heading 30 degrees off a doorway (0.866) faces it, while
    // one halfway between two doorways at right angles (0.707) faces neither.
    float bestCos = std::cos(glm::radians(m_settings.facingDegrees));
    for (size_t i = 0; i < DIRECTIONS.size(); ++i) {
        if (!m_open[i]) continue;
        Room* next = RoomAt(*m_grid, m_walk.back() + DIRECTIONS[i]);
        Vec3 to = next->transform().Position() - here->transform().Position();
        to.y = 0;
        const float c = glm::dot(glm::normalize(to), *heading);
        if (c >= bestCos) {
            bestCos = c;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Asks for presses as they begin, not for input held down, so one long press doesn't carry the
// player on through several rooms.
bool WalkState::IsWalkPressed() const {
    // The walk's own key, confirm, and looking up (forward, as the d-pad's up): as bound.
    using engine::Action;
    if (Input::GetActionDown(Action::Walk) || Input::GetActionDown(Action::Confirm) || Input::GetActionDown(Action::LookUp))
        return true;
    if (Input::GetMouseButtonDown(engine::MouseButton::Left)) return true;
    for (int i = 0; i < Input::TouchCount(); ++i)
        if (Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

// True only when the time has run out and Finish has been called; the caller must then leave the
// frame alone, since the step is already FadeOut.
bool WalkState::UpdateTimeTrial(float delta) {
    const LocalData* local = GameData::CurrentLocalData();
    if (!local || !local->IsTimeTrial()) return false;
    GameStateManager* gsm = GameStateManager::Find();
    ViewingState* viewing = gsm ? gsm->State<ViewingState>() : nullptr;
    if (!viewing || viewing->IsPermanentLevel()) return false;
    // This is the viewing state's own timer, so the walk uses up what viewing left of the time.
    viewing->GetTimer().Update(delta);
    if (SceneObject* text = gsm->m_timerText.Get()) {
        text->SetActive(true);
        if (auto* mesh = text->GetComponent<engine::TextMesh>()) mesh->SetText(fmt::format("{:.2f}", viewing->RemainingTime()));
    }
    if (!viewing->GetTimer().IsTimeUp()) return false;
    Finish(End::TimeUp);
    return true;
}

void WalkState::Update(float delta) {
    switch (m_step) {
    case Step::FadeIn:
        if (m_fader && m_fader->IsFading()) return;
        if (m_fader) m_fader->gameObject().SetActive(false);
        m_step = Step::Choose;
        m_isPromptPending = true;
        return;
    case Step::Choose:
    case Step::Move:
        // Checked ahead of everything else in the frame. A request made during the fade-in is kept
        // and takes effect here, and one made during a move ends the walk before the next room is
        // entered.
        if (m_isGivingUp) {
            Finish(End::GaveUp);
            return;
        }
        // Time counts while choosing, moving and waiting for the culling, but not during the
        // fades.
        m_seconds += delta;
        UpdatePrompt(delta);
        if (UpdateTimeTrial(delta)) return;
        if (m_step == Step::Move) {
            UpdateMove(delta);
            return;
        }
        if (!m_isShowingDoorways) {
            // The doorways are offered once the room's culling has ended: a move then cannot have
            // rooms on its way hidden by it.
            if (m_grid->IsProcessing()) return;
            ShowDoorways();
        }
        {
            const std::optional<int> faced = FindFaced();
            // The dwell grows only while the same doorway stays faced from one frame to the next;
            // a change, or facing none, sets it back to 0. The comparison needs the last frame's
            // m_faced, so that is updated afterwards.
            m_dwell = faced && faced == m_faced ? m_dwell + delta : 0;
            m_faced = faced;
            if (m_doorways) m_doorways->Highlight(m_faced);
            // Only the viewer walks by gazing: on a flat screen the view rests on a doorway all the time.
            const bool viewer = Input::HeadMountedViewer();
            // With 1.5 seconds to dwell, 0.75 seconds of gaze fill half the ring.
            if (m_doorways) m_doorways->SetDwell(viewer && m_faced ? m_dwell / m_settings.dwellSeconds : 0);
            if (m_faced && (IsWalkPressed() || (viewer && m_dwell >= m_settings.dwellSeconds))) StartMove(*m_faced);
        }
        return;
    case Step::FadeOut:
        if (m_fader && m_fader->IsFading()) return;
        // Set before the state changes, so a further Update here would do nothing.
        m_step = Step::Done;
        // Only running out of time is game over; the other endings go on to the answer.
        if (m_end == End::TimeUp) {
            Manager().ChangeState(States::Gameover);
            return;
        }
        if (auto* wait = Manager().State<WaitAnswerState>()) wait->AnswerWhenReady();
        Manager().ChangeState(States::WaitAnswer);
        return;
    default: return;
    }
}

// Works in two phases: while the prompt is pending it waits for its turn to speak, then it counts
// the time since the subtitle appeared. It runs during moves too, so walking on neither hides the
// subtitle early nor keeps it longer.
void WalkState::UpdatePrompt(float delta) {
    if (m_isPromptPending) {
        // After the last viewpoint's voice, never over it.
        SoundManager* sound = SoundManager::Instance();
        if (sound && sound->IsPlayingVoice(SoundManager::VoiceType::EndAll)) return;
        m_isPromptPending = false;
        PlayVoice(SoundManager::VoiceType::WalkPrompt);
        if (m_doorways) m_doorways->ShowPrompt(WalkTextTable::Text(WalkTextTable::Row::WalkPrompt));
        m_promptTime = 0;
        return;
    }
    m_promptTime += delta;
    if (m_promptTime >= m_settings.promptSeconds && m_doorways && m_doorways->IsPromptShown()) m_doorways->HidePrompt();
}

// Only prepares the move. The target is kept aside and joins m_walk on arrival, so a walk that
// ends halfway between rooms doesn't count the unfinished move.
void WalkState::StartMove(int direction) {
    Room* here = RoomAt(*m_grid, m_walk.back());
    m_moveTarget = m_walk.back() + DIRECTIONS[static_cast<size_t>(direction)];
    Room* next = RoomAt(*m_grid, m_moveTarget);
    if (!here || !next) return;
    m_moveFrom = here->transform().Position();
    m_moveTo = next->transform().Position();
    m_moveTime = 0;
    m_step = Step::Move;
    m_grid->SetAllCellActive(true); // on the way, what the next room sees comes into view
    // Makes Update place the markers anew in the next room once its culling has ended.
    m_isShowingDoorways = false;
    if (m_doorways) m_doorways->Hide();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(SoundManager::SEType::SE_FOOT_STEP, false);
}

void WalkState::UpdateMove(float delta) {
    m_moveTime += delta;
    const float t = std::clamp(m_moveTime / m_settings.moveSeconds, 0.0f, 1.0f);
    // Eases in and out with no speed at either end: a quarter of the time covers about 0.16 of the
    // way, half the time exactly half.
    const float eased = t * t * (3 - 2 * t);
    if (SceneObject* rig = m_rig.Get()) rig->transform().SetPosition(m_moveFrom + (m_moveTo - m_moveFrom) * eased);
    if (t < 1) return;
    // Must come before the checks below: Finish sets FadeOut, and setting Choose after it would
    // let the walk go on.
    m_step = Step::Choose;
    StandIn(m_moveTarget);
    const int moves = static_cast<int>(m_walk.size()) - 1;
    // The goal is checked before the limit, so reaching it on the last allowed move still counts.
    // A route of 10 moves allows 34.
    if (m_walk.back() == m_route.back()) Finish(End::Goal);
    else if (moves >= WalkScore::MoveLimit(static_cast<int>(m_route.size()) - 1)) Finish(End::OutOfMoves);
}

// Called once per walk, since no step after it leads back here; the attempt is therefore recorded
// once.
void WalkState::Finish(End reason) {
    m_end = reason;
    m_result = WalkScore::Of(m_route, m_walk);
    const WalkScore& s = *m_result;
    Log::Info("Walk result ({}): {} moves for a route of {}, {} wrong turns, first wrong step {}, {:.1f} s, score {}, "
              "completed {}",
              EndName(reason), s.movesTaken, s.routeMoves, s.wrongTurns,
              s.firstWrongStep ? std::to_string(*s.firstWrongStep) : "none", m_seconds, s.score, s.completed);
    AttemptLog::RecordWalked(s, m_seconds);
    // Clears the walk's prompt before the out-of-moves text is shown; in the other order that text
    // would be hidden at once.
    if (m_doorways) {
        m_doorways->Hide();
        m_doorways->HidePrompt();
    }
    if (reason == End::OutOfMoves) {
        PlayVoice(SoundManager::VoiceType::OutOfMoves);
        // UpdatePrompt no longer runs during the fade-out, so this text stays until OnExit hides
        // it.
        if (m_doorways) m_doorways->ShowPrompt(WalkTextTable::Text(WalkTextTable::Row::OutOfMoves));
    }
    if (reason == End::TimeUp)
        if (LocalData* local = GameData::CurrentLocalData()) local->IsGameOver = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(1.0f);
    if (IFader* fader = m_fader.Get()) {
        fader->gameObject().SetActive(true);
        fader->StartFade(ColorDefine::TRANSPARENT_BLACK, ColorDefine::BLACK, fader->m_fadeDuration, nullptr);
    }
    // Update waits here for the fade to end; without a fader it goes on at its next call.
    m_step = Step::FadeOut;
}

// Cleans up the display only. The route, the walk and the result stay until the next OnEnter,
// because WalkPathOnMap reads them after the walk.
void WalkState::OnExit(States) {
    if (m_doorways) {
        m_doorways->Hide();
        m_doorways->HidePrompt();
    }
    if (GameStateManager* gsm = GameStateManager::Find())
        if (SceneObject* text = gsm->m_timerText.Get()) text->SetActive(false);
}

} // namespace game
