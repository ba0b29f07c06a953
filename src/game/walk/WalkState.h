#pragma once
// The walk: with the check "walk", after the last viewpoint the player walks the route from
// memory instead of telling whether they knew it. The screen fades in on the start room, the view
// facing its first open doorway, and a voice and a subtitle say what to do. The player turns as
// while viewing; the doorway in the middle of the view is highlighted, and a click, a tap, Return,
// gamepad A, W or Up (or, in the viewer, a gaze resting on it until its ring has filled) walks
// through it to the next room in a short smooth move, during which nothing else is taken. Only
// the four direct neighbours through doorways open on both sides can be reached.
//
// The walk ends at the goal, on "Give up" in the pause menu, after WalkScore::MoveLimit moves
// ("Out of moves"), or in a time trial when the time runs out (game over: the viewing time keeps
// running during the walk). The attempt goes to the history; then the answer is shown as usual,
// with the walk's result in the level-clear window.
#include "game/foundation/Engine.h"
#include "game/foundation/Point.h"
#include "game/gameflow/GameStateManager.h"
#include "game/walk/WalkScore.h"

#include <array>
#include <optional>
#include <vector>

namespace game {

class Grid;
class GyroCamera;
class IFader;
class WalkDoorways;

class WalkState : public IState<GameStateManager::States> {
public:
    using States = GameStateManager::States;
    static constexpr States kKey = States::Walk;

    enum class Step : int32_t { FadeIn, Choose, Move, FadeOut, Done };
    using End = WalkEnd;
    // Map directions in the order of the doorway names: Up (row - 1), Down, Left (column - 1), Right.
    static constexpr std::array<Point, 4> DIRECTIONS{Point(0, -1), Point(0, 1), Point(-1, 0), Point(1, 0)};

    // Scene-configured.
    struct Settings {
        float moveSeconds = 0.5f;
        float dwellSeconds = 1.5f;
        float promptSeconds = 4.0f;
        // The doorway faced: within this angle of the view's heading.
        float facingDegrees = 40.0f;
    };

    // `rig` is the viewer rig the walk moves from room to room; `gyroCamera` the view, which turns
    // with the device during the walk.
    WalkState(StateManager<States>& owner, Ref<IFader> fader, Ref<WalkDoorways> doorways, Ref<SceneObject> rig,
              Ref<GyroCamera> gyroCamera, Settings settings);

    void Initialize() override {}
    void Shutdown() override {}
    void OnEnter(States prevState) override;
    void OnExit(States nextState) override;
    void Update(float delta) override;

    // The pause menu's "Give up": the walk ends once the game goes on.
    void GiveUp() { m_isGivingUp = true; }
    bool IsWalking() const { return m_step == Step::Choose || m_step == Step::Move; }

    // The rooms stood in, start first; the route; and, once the walk has ended, how it went.
    const std::vector<Point>& Walk() const { return m_walk; }
    const std::vector<Point>& Route() const { return m_route; }
    const std::optional<WalkScore>& Result() const { return m_result; }
    std::optional<End> EndReason() const { return m_end; }
    float SecondsWalked() const { return m_seconds; }
    Step CurrentStep() const { return m_step; }
    // The direction (index into DIRECTIONS) of the doorway faced, if any.
    std::optional<int> Faced() const { return m_faced; }

    // Which of the four doorways of `room` lead on (open on both sides).
    static std::array<bool, 4> OpenDoorways(Grid& grid, Point room);

private:
    void StandIn(Point room);
    void ShowDoorways();
    void FaceFirstDoorway();
    std::optional<int> FindFaced() const;
    bool IsWalkPressed() const;
    void StartMove(int direction);
    void UpdateMove(float delta);
    void Finish(End reason);
    bool UpdateTimeTrial(float delta);
    void UpdatePrompt(float delta);

    Ref<IFader> m_fader;
    Ref<WalkDoorways> m_doorways;
    Ref<SceneObject> m_rig;
    Ref<GyroCamera> m_gyroCamera;
    Settings m_settings;
    Ref<Grid> m_grid;
    std::vector<Point> m_route;
    std::vector<Point> m_walk;
    std::array<bool, 4> m_open{};
    std::optional<int> m_faced;
    std::optional<WalkScore> m_result;
    std::optional<End> m_end;
    Step m_step = Step::Done;
    Vec3 m_moveFrom{0};
    Vec3 m_moveTo{0};
    Point m_moveTarget;
    float m_moveTime = 0;
    float m_dwell = 0;
    float m_seconds = 0;
    float m_promptTime = 0;
    bool m_isGivingUp = false;
    bool m_isPromptPending = false;
    bool m_isShowingDoorways = false;
};

} // namespace game
