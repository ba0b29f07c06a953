#pragma once
// The walk's result in the level-clear window, in place of its question and its yes and no: the
// moves, wrong turns, time and score, how the walk ended, and a Continue button that answers for
// the player (completed only when the goal was reached without a wrong turn).
namespace engine {
class Button;
class SceneObject;
class Text;
} // namespace engine
namespace game {
class UILevelClearWindow;
}

namespace scenes::walk {

// Does nothing unless the level's route was walked. The result's lines take the question's place
// (and its fitting to the room there), Continue the row of `yes` and `no`.
void ShowWalkResult(game::UILevelClearWindow& window, engine::Text& question, engine::SceneObject& answerRow,
                    engine::Button& yes, engine::Button& no);

} // namespace scenes::walk
