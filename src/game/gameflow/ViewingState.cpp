/*
 * Runs one viewpoint's clock and what hangs on it: the read-out, the spoken seconds, the music
 * steps and the change to the next state. SetupRooms and Initialize prepare the viewpoint, OnEnter
 * rearms the per-view counters, and Update then drives the timer. When no viewpoint is left,
 * Initialize sets m_isStopUpdate, and the next Update goes to the answer instead of running the
 * clock. Time-up and EndView share OnTimeUp, which leads on to the fading state. In time trial the
 * timer is not reset between viewpoints, so its remaining time carries over.
 */
#include "game/gameflow/ViewingState.h"

#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/gameflow/ExitObject.h"
#include "game/gameflow/InGameUI.h"
#include "game/gameflow/SceneFlow.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
LocalData* Local() { return GameData::CurrentLocalData(); }
// Without local data this is false, so code behind a true result may use Local() without another
// null check.
bool IsTimeTrial() { return Local() && Local()->IsTimeTrial(); }
} // namespace

ViewingState::ViewingState(StateManager<States>& owner, SceneObject* timerText, float duration, SceneObject*,
                           SceneObject* distantCursor, SceneObject* quitObject)
    : IState(owner), m_timerText(timerText), m_timer(duration), m_distantCursor(distantCursor) {
    if (quitObject) m_exitObject = quitObject->GetComponentInChildren<ExitObject>(true);
    // Must come before the copy into m_countDown, since it may lower the start from index 6 (30 s)
    // to index 5 (10 s).
    SetupCountdownStartIndex();
    m_countDown = m_countDownStart;
}

void ViewingState::SetupCountdownStartIndex() {
    // A reverse viewpoint lasts 30 s: its announcements start at 10 s.
    if (Local() && Local()->IsReverseMode()) --m_countDownStart;
}

// A time trial can enter a viewpoint with little time left, so announcements start at the largest
// one not above it. With 12 s left, 30 is passed over and index 5 (10 s) is chosen; starting at 30
// would wait for a second that has already gone by. Below 1 s nothing matches and the old start
// stays.
void ViewingState::CalculateCountDownStart() {
    if (!IsTimeTrial()) return;
    for (int i = static_cast<int>(COUNT_DOWN_TIMES.size()) - 1; i >= 0; --i)
        if (COUNT_DOWN_TIMES[i] <= RemainingTime()) {
            m_countDownStart = i;
            return;
        }
}

void ViewingState::FindCamera() {
    if (!m_cameraController) m_cameraController = CameraLocationSetter::Find();
}

void ViewingState::Initialize() {
    if (!IsTimeTrial()) m_timer.Reset();
    FindCamera();
    CameraLocationSetter* setter = m_cameraController.Get();
    if (setter && !setter->IsAllLocationUsed()) {
        if (m_distantCursor) m_distantCursor->SetActive(true);
        setter->SetupLocation();
    } else {
        m_isStopUpdate = true;
    }
}

void ViewingState::SetupRooms() {
    FindCamera();
    CameraLocationSetter* setter = m_cameraController.Get();
    if (!setter || setter->IsAllLocationUsed()) return;
    if (m_distantCursor) m_distantCursor->SetActive(false);
    FixedMapGenerator* generator = FixedMapGenerator::Find();
    Grid* grid = generator ? generator->GetGrid() : nullptr;
    Transform* target = setter->CurrentLocation();
    // The grid is told which viewpoint is coming, so the location must be current before this
    // call.
    if (grid && target) grid->DisableUnusedRooms(&target->gameObject());
}

void ViewingState::OnEnter(States) {
    Log::Info("Viewing State");
    if (!IsTimeTrial()) m_timer.Reset();
    if (Local() && Local()->IsTutorial())
        if (InGameUI* ui = InGameUI::Find()) ui->StartSubtitle();
    if (Local() && Local()->IsSkipTurnEnabled && m_exitObject) m_exitObject->Reset();
    WasSkipped = false;
    if (m_timerText) m_timerText->SetActive(true);
    UpdateTimerText();
    // Has to precede the copy into m_countDown below, or the viewpoint would begin with the start
    // index of an earlier one.
    CalculateCountDownStart();
    m_bgmStep = 0;
    m_countDown = m_countDownStart;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(SoundManager::BGMType::Play0, 1.0f, true);
}

void ViewingState::Update(float delta) {
    if (m_isStopUpdate) {
        Manager().ChangeState(States::Answer);
        if (m_timerText) m_timerText->SetActive(false);
        return;
    }
    // A negative duration means a viewpoint without limit: its clock does not advance, so it has
    // no time-up, announcements or music steps.
    if (!IsPermanentLevel()) UpdateTime(delta);
}

void ViewingState::UpdateTime(float delta) {
    m_timer.Update(delta);
    // While added time is being counted up, the read-out follows a ramp instead of the timer, and
    // the time-up check, voices and music wait. The ramp advances per call, not per second: with
    // 10 s added at 12 s, the sixth call has a count of 5, a fraction of 5 / 25 = 0.2, and shows
    // 14 s. The timer keeps running meanwhile, so the ramp also ends as soon as it meets the real
    // remaining time.
    if (m_isIncreasingScore) {
        const float fraction = std::clamp(m_incrementFrameCount / TIMER_INCREMENT_DURATION, 0.0f, 1.0f);
        float shown = m_timeAtIncrease + GameDefine::TIME_RECOVERY_AMOUNT * fraction;
        m_incrementFrameCount += 1;
        if (m_incrementFrameCount >= TIMER_INCREMENT_DURATION || shown >= RemainingTime()) {
            m_isIncreasingScore = false;
            shown = RemainingTime();
            Log::Info("End Increment");
        }
        Log::Info("Time Increment");
        SetTimerText(shown);
        return;
    }
    UpdateTimerText();
    if (m_timer.IsTimeUp()) {
        OnTimeUp();
        return;
    }
    UpdateCountDown();
    UpdateChangeBgm();
}

void ViewingState::UpdateTimerText() {
    if (m_isIncreasingScore) return;
    if (IsPermanentLevel()) {
        if (m_timerText)
            if (auto* t = m_timerText->GetComponent<engine::TextMesh>()) t->SetText("");
        return;
    }
    SetTimerText(RemainingTime());
}

void ViewingState::SetTimerText(float duration) {
    if (!m_timerText) return;
    if (auto* t = m_timerText->GetComponent<engine::TextMesh>()) t->SetText(WholeSeconds(duration));
}

std::string ViewingState::WholeSeconds(float seconds) {
    // Rounded up: "1" is the last second, and the viewpoint ends as "0" would show.
    return std::to_string(std::max(0, static_cast<int>(std::ceil(seconds - 1e-4f))));
}

void ViewingState::UpdateCountDown() {
    // The index falls by one per announcement and reaches -1 after "1", which ends the countdown
    // for this viewpoint.
    if (m_countDown < 0 || m_countDown >= static_cast<int>(COUNT_DOWN_TIMES.size())) return;
    // Rounded half to even, as the announcement's second is read.
    if (static_cast<int>(std::nearbyint(RemainingTime())) != COUNT_DOWN_TIMES[m_countDown]) return;
    // The count voices must follow Count_1 in the same order as COUNT_DOWN_TIMES, because the same
    // index selects both.
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayVoice(static_cast<SoundManager::VoiceType>(static_cast<int>(SoundManager::VoiceType::Count_1) + m_countDown));
    --m_countDown;
}

void ViewingState::UpdateChangeBgm() {
    // At most one step is taken per call. Entering with 8 s left, the first call passes the 30 s
    // mark and the second the 10 s mark, so the music reaches its last step within two frames.
    if (m_bgmStep >= static_cast<int>(BGM_CHANGE_TIMES.size()) || RemainingTime() > BGM_CHANGE_TIMES[m_bgmStep]) return;
    ++m_bgmStep;
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayBGM(static_cast<SoundManager::BGMType>(m_bgmStep + 1), BGM_FADE_DURATION, true);
}

void ViewingState::OnTimeUp() {
    // EndView comes through here too, with time possibly left, so the timer is asked again: only a
    // budget that has really run out ends the game.
    if (m_timer.IsTimeUp() && IsTimeTrial()) Local()->IsGameOver = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(1.0f);
    if (m_isStopUpdate) {
        UpdateViewResult();
        return;
    }
    Manager().ChangeState(States::Fading);
}

void ViewingState::EndView() {
    OnTimeUp();
    WasSkipped = true;
}

void ViewingState::UpdateViewResult() {
    // Waits for a press or touch; until then the call changes nothing.
    if (!engine::Input::GetMouseButton(engine::MouseButton::Left) && engine::Input::TouchCount() == 0) return;
    LocalData* local = Local();
    GameData* data = GameData::Instance();
    if (!local || !data) return;
    local->CurrentRound += 1;
    SceneFlow::ChangeScene(data->IsEndGame() ? SceneTypes::Random : SceneTypes::Boot, SceneFlow::SceneLoadType::Normal,
                         engine::LoadSceneMode::Single);
}

void ViewingState::AddTime(float amountToAdd) {
    m_incrementFrameCount = 0;
    m_isIncreasingScore = true;
    // Taken before the time is added, so the count-up starts from the old value. A second addition
    // during a count-up starts a new one from the true remaining time.
    m_timeAtIncrease = RemainingTime();
    m_timer.AddRemainingTime(amountToAdd);
    // Back above 30 s the announcements can all come again: 25 s plus 10 s gives 35 s and rearms
    // them, while 15 s plus 10 s gives 25 s and leaves the pending one in place.
    if (RemainingTime() > COUNT_DOWN_TIMES.back()) m_countDown = m_countDownStart;
}

void ViewingState::OnExit(States) {
    if (m_distantCursor) m_distantCursor->SetActive(false);
}

} // namespace game
