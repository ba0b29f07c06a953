#pragma once
// The walk's result in the level-clear window, in place of its question and its yes and no: the
// moves, wrong turns, time and score, how the walk ended, and a Continue button that answers for
// the player (completed only when the goal was reached without a wrong turn).
namespace engine {
class Button;
class SceneObject;
} // namespace engine
namespace game {
class UILevelClearWindow;
}

namespace scenes::walk {

// Does nothing unless the level's route was walked. `inner` is the window's panel, `question`
// the question's text object.
void ShowWalkResult(game::UILevelClearWindow& window, engine::SceneObject& inner, engine::SceneObject& question,
                    engine::Button& yes, engine::Button& no);

} // namespace scenes::walk
