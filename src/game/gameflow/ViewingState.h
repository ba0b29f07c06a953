#pragma once
// The timed viewing at one viewpoint: shows the remaining time, announces the last seconds by
// voice, steps the music up as time runs short, counts up when time is added, and ends the
// viewpoint on time-up or when the exit gaze button is filled. In time trial the timer is one
// budget for the whole level, and its running out ends the game. Before each viewpoint the waiting
// state calls SetupRooms (culling for the coming viewpoint) and Initialize (moves the viewer there).
#include "game/foundation/Engine.h"
#include "game/foundation/Timer.h"
#include "game/gameflow/GameStateManager.h"

#include <array>
#include <string>

namespace game {

class CameraLocationSetter;
class ExitObject;

class ViewingState : public IState<GameStateManager::States> {
public:
    using States = GameStateManager::States;
    static constexpr States kKey = States::Viewing;

    static constexpr std::array<int, 2> BGM_CHANGE_TIMES{30, 10};
    static constexpr std::array<int, 7> COUNT_DOWN_TIMES{1, 2, 3, 4, 5, 10, 30};
    static constexpr int TIMER_INCREMENT_DURATION = 25; // frames of the count-up
    static constexpr float BGM_FADE_DURATION = 0.0f;

    ViewingState(StateManager<States>& owner, SceneObject* timerText, float duration, SceneObject* answerCameraLocation,
                 SceneObject* distantCursor, SceneObject* quitObject);

    void Update(float delta) override;
    void Initialize() override;
    void Shutdown() override {}
    void OnEnter(States prevState) override;
    void OnExit(States nextState) override;

    void SetupRooms();
    void EndView();
    void AddTime(float amountToAdd);
    void SetupAnswer() { m_isStopUpdate = true; }

    float RemainingTime() const { return m_timer.RemainingTime(); }
    bool IsPermanentLevel() const { return m_timer.Duration() < 0; }
    bool WasSkipped = false;
    Timer& GetTimer() { return m_timer; }
    int CountDownStart() const { return m_countDownStart; }
    bool IsIncreasingScore() const { return m_isIncreasingScore; }
    // The timer's read-out: whole seconds, rounded up.
    static std::string WholeSeconds(float seconds);

private:
    void SetupCountdownStartIndex();
    void CalculateCountDownStart();
    void UpdateTimerText();
    void SetTimerText(float duration);
    void FindCamera();
    void UpdateTime(float delta);
    void OnTimeUp();
    void UpdateCountDown();
    void UpdateChangeBgm();
    void UpdateViewResult();

    Ref<SceneObject> m_timerText;
    Timer m_timer;
    Ref<CameraLocationSetter> m_cameraController;
    Ref<SceneObject> m_distantCursor;
    Ref<ExitObject> m_exitObject;
    int m_countDown = 0;
    int m_countDownStart = 6;
    bool m_isStopUpdate = false;
    float m_timeAtIncrease = 0;
    float m_incrementFrameCount = 0;
    int m_bgmStep = 0;
    bool m_isIncreasingScore = false;
};

} // namespace game
