#pragma once
// "Give up" in the pause menu, only while the route is being walked: it closes the menu and the
// walk ends where the player stands (its score from the moves that followed the route).
namespace engine {
class SceneObject;
}
namespace game {
class PauseMenuUI;
}

namespace scenes::walk {

// `panel` is the pause menu's panel, `buttons` the box of its buttons; both make room for it.
void AddGiveUpButton(engine::SceneObject& panel, engine::SceneObject& buttons, game::PauseMenuUI& pause);

} // namespace scenes::walk
