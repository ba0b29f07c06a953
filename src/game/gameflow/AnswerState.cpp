/*
 * Drives the answer phase as a state machine: Update waits on a timer, voice or animation, then
 * calls the step that sets the next state. After the fade, start voice, zoom and countdown, the
 * route plays and the player is asked. "Yes" leads through the treasure, and the score in a time
 * trial; "no" goes straight to fading the picture. Initialize must run before OnEnter, which uses
 * the figures it creates. In playback m_voiceIndex walks the voices and m_pathIndex the rooms,
 * separately, since a turn takes a voice but no room.
 */
#include "game/gameflow/AnswerState.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/foundation/ColorDefine.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/Adventurer.h"
#include "game/gameflow/AnswerMenu.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/gameflow/WaitAnswerState.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/maze/Map2D.h"
#include "game/maze/MapTile2D.h"
#include "game/maze/Room.h"
#include "game/persistence/GameData.h"
#include "game/persistence/GameLanguage.h"
#include "game/walk/AttemptLog.h"

#include <algorithm>

namespace game {

using Voice = SoundManager::VoiceType;

namespace {
// Gives null for a missing grid as well as a missing cell, so callers need just one test.
Room* RoomAt(Grid* grid, Point index) {
    Cell* cell = grid ? grid->GetCell(index) : nullptr;
    return cell ? cell->GetRoom() : nullptr;
}
bool IsTimeTrial() {
    const LocalData* local = GameData::CurrentLocalData();
    return local && local->IsTimeTrial();
}
} // namespace

AnswerState::AnswerState(StateManager<GameStates>& owner, Ref<SceneObject> messageText, Prefab answerUI,
                         Ref<SceneObject> answerCameraLocation, Ref<IFader> fader, Ref<SceneObject> exitObject,
                         Prefab adventurerTemplate)
    : IState(owner), m_messageText(std::move(messageText)), m_fader(std::move(fader)),
      m_answerCameraLocation(std::move(answerCameraLocation)), m_answerUITemplate(std::move(answerUI)),
      m_exitObject(std::move(exitObject)), m_adventurerTemplate(std::move(adventurerTemplate)) {}

AnswerState::~AnswerState() = default;

void AnswerState::Initialize() {
    auto* wait = Manager().State<WaitAnswerState>();
    // The 2D map is taken over from the waiting state. Without one, null is passed on and the
    // steps below leave the map out.
    SceneObject* map = wait ? wait->Map() : nullptr;
    Initialize(map ? map->GetComponent<Map2D>() : nullptr);
}

void AnswerState::Initialize(Map2D* map) {
    m_soundManager = SoundManager::Instance();
    m_timer = Timer(PAUSE_DURATION);
    m_voiceIndex = 0;
    m_pathIndex = 0;
    m_map2D = map;
    DisableUnusedObjects();
    // The generator and grid found here are what CreateAdventurer reads, so this order matters.
    SetupMap();
    CreateAdventurer();
    if (m_mapGenerator) m_voiceList = m_mapGenerator->VoiceList;
}

void AnswerState::DisableUnusedObjects() {
    if (m_messageText) m_messageText->SetActive(false);
    // StartFade switches the fader on again for the entry fade.
    if (m_fader) m_fader->gameObject().SetActive(false);
    if (m_exitObject) m_exitObject->SetActive(false);
}

void AnswerState::SetupMap() {
    m_mapGenerator = FixedMapGenerator::Find();
    if (!m_mapGenerator) {
        Log::Error("The answer has no map generator");
        return;
    }
    m_grid = m_mapGenerator->GetGrid();
    if (m_grid) m_grid->SetAllCellActive(true);
    if (m_map2D && !m_mapGenerator->PathList.empty()) m_map2D->PopupRoom(m_mapGenerator->PathList[0]);
    // Room 0 is where the figure starts, so the first room to reach is number 1.
    m_pathIndex = 1;
}

void AnswerState::CreateAdventurer() {
    // FaceNextRoom reads rooms 0 and 1 without checking the length, so a shorter route must stop
    // here.
    if (!m_mapGenerator || m_mapGenerator->PathList.size() < 2) {
        Log::Error("The answer route is too short to walk");
        return;
    }
    if (Room* start = RoomAt(m_grid.Get(), m_mapGenerator->PathList[0])) {
        SceneObject* figure =
            World::Current().Instantiate(m_adventurerTemplate, nullptr, start->GetAdventurerPosition(), engine::math::Identity());
        m_adventurer = figure ? figure->GetComponent<Adventurer>() : nullptr;
    }
    FaceNextRoom();
    if (m_map2D) m_adventurer2D = m_map2D->CreateAdventurer();
}

// The 3D figure at the start room, facing the route's second room.
void AnswerState::FaceNextRoom() {
    // Needs a generator and a path of at least two rooms; both callers check this first.
    Room* start = RoomAt(m_grid.Get(), m_mapGenerator->PathList[0]);
    Room* next = RoomAt(m_grid.Get(), m_mapGenerator->PathList[1]);
    if (!m_adventurer || !start || !next) return;
    // A duration of 0 ends any walk still running and puts the figure at the start room plus its
    // offset, so LookAt below aims from the right place.
    m_adventurer->Move(start->GetAdventurerPosition(), start->GetAdventurerPosition(), 0);
    // The offset is added to the aim as well, so the line of sight runs parallel to the line
    // between the two rooms instead of tilting.
    m_adventurer->transform().LookAt(next->GetAdventurerPosition() + m_adventurer->m_offset);
}

void AnswerState::OnEnter(GameStates) {
    Log::Info("Answer State");
    // The camera is placed and the interface made before the fade uncovers them. StartFade comes
    // last also because, without a fader, it goes straight on to the start voice.
    SetupCameraToStart();
    CreateUI();
    StartFade();
}

void AnswerState::SetupCameraToStart() {
    Transform* target = m_adventurer2D ? m_adventurer2D->CameraStartLocator() : nullptr;
    // Without a 2D figure, or a start locator on it, the camera stays where it is.
    if (!target) return;
    if (CameraLocationSetter* rig = CameraLocationSetter::Find()) rig->SetupLocation(*target);
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->farClip = CAMERA_FAR_CLIP;
        // The map's up (its rows toward row 0) is the top of the picture. In the viewer the view is
        // the head's alone: turned here it would jump back to the head's at the next frame.
        if (!engine::Input::HeadMountedViewer())
            camera->transform().LookAt(m_adventurer2D->transform().Position(), engine::math::Forward);
    }
}

void AnswerState::CreateUI() {
    m_subtitleTable = std::make_unique<CSVReader>("//");
    const std::string path = GameLanguage::GetMessageTablePath() + SUBTITLE_FILE_NAME;
    try {
        m_subtitleTable->Load(path);
    } catch (const std::exception& e) {
        // The route still plays, voiced but without subtitles.
        Log::Error("The subtitles could not be read: {}", e.what());
        // Drops what was read before the failure, so GetSubtitleText has no rows and answers with
        // empty text.
        m_subtitleTable->Clear();
    }
    if (SceneObject* ui = World::Current().Instantiate(m_answerUITemplate)) m_answerMenu = ui->GetComponent<AnswerMenu>();
    if (m_answerMenu) m_answerMenu->m_screenFader = m_fader;
}

void AnswerState::StartFade() {
    // Set before the fader is tested, because OnFadeEnd moves the state on to StartVoice and must
    // not be overwritten. Update has no case for Fade, so only the callback leads out of it.
    m_state = States::Fade;
    if (!m_fader) {
        OnFadeEnd();
        return;
    }
    m_fader->gameObject().SetActive(true);
    // The fader is a scene object with a life of its own, so its callback is tied to m_alive and
    // not to the bare pointer.
    m_fader->StartFade(ColorDefine::BLACK, ColorDefine::TRANSPARENT_BLACK, GameDefine::FADE_DURATION, engine::WhileAlive(m_alive, [this] { OnFadeEnd(); }));
}

void AnswerState::OnFadeEnd() {
    if (m_fader) m_fader->gameObject().SetActive(false);
    PlayStartVoice();
}

void AnswerState::PlayStartVoice() {
    m_state = States::StartVoice;
    PlayVoice(Voice::AnswerStart);
}

void AnswerState::Update(float delta) {
    switch (m_state) {
    case States::StartVoice:
        if (!IsVoicePlaying(Voice::AnswerStart)) StartZoomIn();
        break;
    case States::StartZoom:
        m_timer.Update(delta);
        if (m_timer.IsTimeUp()) StartCountdown();
        break;
    case States::Countdown: UpdateCountdown(delta); break;
    case States::MoveMap: UpdateMoveMap(delta); break;
    case States::ReachGoal:
        // Both the growing picture and the completion sound must be over before the background
        // darkens.
        if (m_answerMenu && m_answerMenu->IsCameraImageScaling()) break;
        if (m_soundManager && m_soundManager->IsPlayingSE(SoundManager::SEType::SE_COMPLETE)) break;
        StartTreasureBackgroundFade();
        break;
    case States::WaitTreasureBackgroundFade:
        m_timer.Update(delta);
        if (m_timer.IsTimeUp()) ShowTreasure();
        break;
    case States::WaitTreasure:
        // The timer is not advanced until the animation and the voice have both ended, so the
        // pause is counted from the later of the two.
        if ((m_answerMenu && m_answerMenu->IsTreasureAnimating()) || IsVoicePlaying(Voice::Treasure)) break;
        m_timer.Update(delta);
        if (!m_timer.IsTimeUp()) break;
        if (IsTimeTrial())
            StartShowScore();
        else
            StartCameraImageFade();
        break;
    case States::WaitScore:
        if (m_answerMenu && !m_answerMenu->IsShowScoreEnd()) break;
        m_timer.Update(delta);
        if (m_timer.IsTimeUp()) StartCameraImageFade();
        break;
    case States::WaitImageFade:
        if (m_answerMenu && m_answerMenu->IsCameraImageFading()) break;
        if (m_answerMenu) m_answerMenu->DisableCameraImage();
        StartViewAnswer();
        break;
    default: break;
    }
}

void AnswerState::StartZoomIn() {
    m_state = States::StartZoom;
    // With calmer motion the camera is at its overview at once, with no zoom on the start before it.
    if (GameData::CurrentAccessibility().reduceMotion)
        MoveCamera(CalculateCameraPosition(), 0, engine::EaseType::Linear);
    else if (Transform* target = m_adventurer2D ? m_adventurer2D->CameraZoomTargetLocator() : nullptr)
        MoveCamera(target->Position(), CAMERA_START_ZOOM_DURATION, engine::EaseType::EaseInOutSine);
    // The wait is the same length when the camera jumps or has no target, so the countdown does
    // not start earlier in those cases.
    SetTimer(CAMERA_START_ZOOM_DURATION + ZOOM_WAIT_DURATION);
}

void AnswerState::StartCountdown() {
    m_state = States::Countdown;
    SetTimer(COUNT_DOWN_DURATION);
    // Shows the full number at once, before the first UpdateCountdown.
    if (m_answerMenu) m_answerMenu->SetCountdownText(COUNT_DOWN_DURATION, COUNT_DOWN_DURATION);
    PlayVoice(Voice::Count_3);
}

void AnswerState::UpdateCountdown(float delta) {
    m_timer.Update(delta);
    if (m_timer.IsTimeUp()) {
        if (m_answerMenu) m_answerMenu->DestroyCountdown();
        StartPlayback();
        return;
    }
    // The menu rounds down, so adding 1 keeps the current second on show: with 0.4 seconds left it
    // gets 1.4 and shows 1, not 0.
    if (m_answerMenu) m_answerMenu->SetCountdownText(m_timer.RemainingTime() + 1, COUNT_DOWN_DURATION);
    if (!IsNextCountdownStep()) return;
    // At the first step the camera sets off for the overview with the rest of the countdown as its
    // time, so in full motion it arrives as playback begins.
    if (m_stateCount == 0) {
        MoveCamera(CalculateCameraPosition(), m_timer.RemainingTime(), engine::EaseType::EaseInOutSine);
        if (m_answerMenu) m_answerMenu->StartCameraImageEntry(CAMERA_IMAGE_ENTRY_DURATION);
    }
    // Step 0 plays Count_2 and each later step the voice one value lower in the enum, so the
    // counting voices must keep neighbouring values in this order.
    PlayVoice(static_cast<Voice>(static_cast<int>(Voice::Count_2) - m_stateCount));
    ++m_stateCount;
}

Vec3 AnswerState::CalculateCameraPosition() const {
    // Over the middle of the tiles' bounds, so the map is centred in its view both ways.
    Vec3 centre(0, 0, 0);
    if (m_map2D) {
        // Marks whether a tile has been met. The first one sets both corners, since starting from
        // zero would stretch the bounds to the world origin. Positions with no tile are skipped.
        bool any = false;
        Vec3 low(0), high(0);
        for (int y = 0; y < m_map2D->NumberOfRows(); ++y)
            for (int x = 0; x < m_map2D->NumberOfColumns(); ++x) {
                if (!m_map2D->GetTile(x, y)) continue;
                const Vec3 p = m_map2D->GetTilePosition(x, y);
                low = any ? glm::min(low, p) : p;
                high = any ? glm::max(high, p) : p;
                any = true;
            }
        // Corners at x 10 and 14 give a centre at x 12. With no tile at all the centre stays at
        // the origin.
        if (any) centre = (low + high) * 0.5f;
    }
    // At the place's height, and moved by as much as the place stands off the map's origin (the
    // viewer frames the map above the interface drawn over the lower part of each eye).
    if (m_answerCameraLocation) {
        const Vec3 place = m_answerCameraLocation->transform().Position();
        centre.y = place.y;
        if (m_map2D) {
            const Vec3 origin = m_map2D->transform().Position();
            // With the centre at x 12, the map's origin at 10 and the place at 11, the camera goes
            // to x 13. The height is the place's own and is not added to.
            centre.x += place.x - origin.x;
            centre.z += place.z - origin.z;
        }
    }
    Log::Info("Center = ({}, {}, {})", centre.x, centre.y, centre.z);
    return centre;
}

void AnswerState::MoveCamera(const Vec3& targetLocation, float duration, engine::EaseType easeType) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // The start zoom and the move to the overview both pass here, so the accessibility setting
    // acts on their time in one place.
    engine::Tween::MoveTo(camera->gameObject(), {{"x", targetLocation.x},
                                                 {"y", targetLocation.y},
                                                 {"z", targetLocation.z},
                                                 {"time", GameData::CurrentAccessibility().MotionSeconds(duration)},
                                                 {"easetype", easeType}});
}

bool AnswerState::IsPlayable() const {
    if (m_currentVoice != Voice::Max && IsVoicePlaying(m_currentVoice)) return false;
    // The route can start when it has not begun or has been used up: with six voices, at index 0
    // or 6 but not at 3.
    return m_voiceIndex == 0 || m_voiceIndex == static_cast<int>(m_voiceList.size());
}

void AnswerState::StartPlayback() {
    if (!IsPlayable() || !m_mapGenerator || m_mapGenerator->PathList.size() < 2) return;
    // A replay starts over from the same values as the first playback: the path index, both
    // figures and the voice index are all set back.
    m_pathIndex = 1;
    FaceNextRoom();
    if (m_map2D) {
        // The figure is put on the first tile in no time, before LookAt, whose direction depends
        // on where it stands.
        m_map2D->MoveAdventurer(0, 0);
        if (m_adventurer2D)
            m_adventurer2D->transform().LookAt(m_map2D->GetTilePosition(m_mapGenerator->PathList[1]));
    }
    StartVoice();
    // The first step has its own pause; OnTimeUp sets PAUSE_DURATION for those after it.
    SetTimer(INITIAL_PAUSE_DURATION);
    m_state = States::MoveMap;
}

void AnswerState::StartVoice() {
    if (m_soundManager && m_currentVoice != Voice::Max) m_soundManager->StopVoice(m_currentVoice);
    m_voiceIndex = 0;
}

void AnswerState::UpdateMoveMap(float delta) {
    // The pause timer stands still while a voice speaks, so the gap between steps is measured from
    // the end of the voice, however long it is.
    if (m_currentVoice != Voice::Max && IsVoicePlaying(m_currentVoice)) return;
    if (!IsPlayingAnswer()) {
        OnEndVoice();
        return;
    }
    // The line disappears as its voice ends and stays empty through the pause.
    ClearSubtitle();
    m_timer.Update(delta);
    if (m_timer.IsTimeUp()) OnTimeUp();
}

void AnswerState::OnTimeUp() {
    SetTimer(PAUSE_DURATION);
    m_currentVoice = m_voiceList[static_cast<size_t>(m_voiceIndex)];
    ++m_voiceIndex;
    if (IsPathPlayable()) {
        // The goal's room is opened before the index moves on, while m_pathIndex still names it.
        if (m_currentVoice == Voice::Goal && m_map2D)
            m_map2D->PopupRoom(m_mapGenerator->PathList[static_cast<size_t>(m_pathIndex)]);
        // Advanced before SetupAdventurer, which walks to m_pathIndex - 1. The first Forward
        // raises the index from 1 to 2 and the figures go to room 1. A turn leaves it alone.
        ++m_pathIndex;
    }
    SetSubtitle();
    SetupAdventurer();
    PlayVoice(m_currentVoice);
}

bool AnswerState::IsPathPlayable() const {
    if (m_currentVoice != Voice::Forward && m_currentVoice != Voice::Goal) return false;
    // Past the last room the index stops at the path's size, so a further Forward aims at the last
    // room and stays within the list.
    return m_mapGenerator && m_pathIndex < static_cast<int>(m_mapGenerator->PathList.size());
}

void AnswerState::SetSubtitle() {
    if (m_answerMenu) m_answerMenu->SetSubtitle(GetSubtitleText(GetSubtitleID(m_currentVoice)));
}

void AnswerState::ClearSubtitle() {
    if (m_answerMenu) m_answerMenu->ClearSubtitle();
}

void AnswerState::SetupAdventurer() {
    switch (m_currentVoice) {
    case Voice::Forward: {
        const int target = m_pathIndex - 1;
        if (Room* room = RoomAt(m_grid.Get(), m_mapGenerator->PathList[static_cast<size_t>(target)]))
            if (m_adventurer)
                m_adventurer->Move(m_adventurer->transform().Position(), room->GetAdventurerPosition(), MOVE_DURATION);
        if (m_map2D) m_map2D->MoveAdventurer(target, MOVE_DURATION);
        break;
    }
    case Voice::TurnLeft:
    case Voice::TurnRight: {
        // Both figures get the same quarter turn, each in its own frame, so the one in the maze
        // and the one on the map turn together.
        const Quat turn = engine::math::AngleAxis(m_currentVoice == Voice::TurnLeft ? -90.0f : 90.0f, engine::math::Up);
        if (m_adventurer) m_adventurer->RotateFromSelf(turn, MOVE_DURATION);
        if (m_adventurer2D) m_adventurer2D->RotateFromSelf(turn, MOVE_DURATION);
        break;
    }
    default: break;
    }
}

void AnswerState::OnEndVoice() {
    // The question is asked after the first playback only. When a replay ends, the state stays at
    // MoveMap and this returns on each update until the route is started again.
    if (m_hasFaded) return;
    StartReachGoal();
    m_hasFaded = true;
    if (m_messageText) m_messageText->SetActive(false);
}

void AnswerState::StartReachGoal() {
    ClearSubtitle();
    StartWaitMenu();
}

void AnswerState::StartWaitMenu() {
    // Update does nothing in Max, so the phase rests here until the window reports an answer to
    // OnCompleteCheckSelect.
    m_state = States::Max;
    const LocalData* local = GameData::CurrentLocalData();
    const bool walked = local && local->IsWalkCheck();
    if (!walked) PlayVoice(Voice::IsItCorrect); // a walk's result is shown, not asked
    if (m_answerMenu) m_answerMenu->OnAnswerCheckEnd([this](bool isComplete) { OnCompleteCheckSelect(isComplete); });
    if (m_map2D) m_map2D->PopupAllTiles();
}

void AnswerState::OnCompleteCheckSelect(bool isComplete) {
    // A walk has gone to the history as it ended; a told attempt goes there with its answer.
    const LocalData* local = GameData::CurrentLocalData();
    // The number recorded is the steps between rooms: five rooms give 4. The size is made an int
    // before 1 is taken off, so an empty path gives -1, raised to 0, instead of wrapping to a huge
    // unsigned value.
    if (!(local && local->IsWalkCheck()))
        AttemptLog::RecordTold(isComplete, m_mapGenerator ? std::max(0, static_cast<int>(m_mapGenerator->PathList.size()) - 1) : 0);
    if (isComplete) {
        // With calmer motion the treasure's picture is at its full size at once, without its grow.
        if (m_answerMenu)
            m_answerMenu->StartCameraImageScale(GameData::CurrentAccessibility().MotionSeconds(CAMERA_IMAGE_SCALE_DURATION), true);
        if (m_soundManager) m_soundManager->PlaySE(SoundManager::SEType::SE_COMPLETE, false);
        m_state = States::ReachGoal;
        return;
    }
    if (m_answerMenu) m_answerMenu->FadeCameraImage(CAMERA_IMAGE_SCALE_DURATION);
    StartViewAnswer();
    // Must follow StartViewAnswer, which sets the state to Max; the other way round, Update would
    // not wait for the fade and switch the picture off.
    m_state = States::WaitImageFade;
}

void AnswerState::StartTreasureBackgroundFade() {
    if (m_answerMenu) m_answerMenu->StartTreasureBackgroundFade();
    SetTimer(GameDefine::FADE_DURATION);
    m_state = States::WaitTreasureBackgroundFade;
}

void AnswerState::ShowTreasure() {
    if (m_answerMenu) m_answerMenu->CreateTreasure();
    // In a time trial the pause comes after the score instead, where StartShowScore sets it.
    SetTimer(IsTimeTrial() ? 0.0f : TREASURE_PAUSE_DURATION);
    m_state = States::WaitTreasure;
}

void AnswerState::StartShowScore() {
    if (m_answerMenu) m_answerMenu->CreateScoreText();
    SetTimer(TREASURE_PAUSE_DURATION);
    m_state = States::WaitScore;
}

void AnswerState::StartCameraImageFade() {
    if (m_answerMenu) m_answerMenu->FadeCameraImage(CAMERA_IMAGE_SCALE_DURATION);
    m_state = States::WaitImageFade;
}

// Runs twice after a "no": at once, so the buttons appear without waiting, and again when the
// picture has faded. The second call finds the background and score already gone and changes
// nothing more.
void AnswerState::StartViewAnswer() {
    m_state = States::Max;
    if (!m_answerMenu) return;
    m_answerMenu->EnableButtons(true);
    m_answerMenu->DestroyTreasureBackground();
    m_answerMenu->DestroyScoreText();
}

void AnswerState::CreateViewIcons() {
    if (CameraLocationSetter* rig = CameraLocationSetter::Find()) rig->CreateIconsInLocators();
}

// Turns a sound's number into a row of the subtitle table. The two enums are separate, so the
// value is mapped by name and not cast across. A voice without a row of its own gets the Forward
// row.
int AnswerState::GetSubtitleID(Voice voice) {
    switch (voice) {
    case Voice::Forward: return static_cast<int>(VoiceType::Forward);
    case Voice::TurnRight: return static_cast<int>(VoiceType::TurnRight);
    case Voice::TurnLeft: return static_cast<int>(VoiceType::TurnLeft);
    case Voice::Goal: return static_cast<int>(VoiceType::Goal);
    default: return static_cast<int>(VoiceType::Forward);
    }
}

std::string AnswerState::GetSubtitleText(int row) const {
    // An absent table, a row outside it and a row without columns all give empty text, so a short
    // subtitle file does not stop the route.
    if (!m_subtitleTable || row < 0 || row >= m_subtitleTable->RowCount() || m_subtitleTable->GetColumnCount(row) == 0)
        return {};
    return m_subtitleTable->GetString(row, 0);
}

void AnswerState::PlayVoice(Voice voice) {
    if (m_soundManager) m_soundManager->PlayVoice(voice);
}

// Without a sound manager each voice counts as finished, so the states that wait for one go on in
// silence.
bool AnswerState::IsVoicePlaying(Voice voice) const { return m_soundManager && m_soundManager->IsPlayingVoice(voice); }

} // namespace game
