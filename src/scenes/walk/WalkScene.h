#pragma once
// The walk's part of the game scene: the doorway markers and their glow, the viewer's dwell ring,
// the prompt's subtitle, its voices, and the walk state the game controller registers.
namespace engine {
class SceneObject;
class World;
} // namespace engine
namespace game {
class GameStateManager;
}

namespace scenes::walk {

// `camera` is the main camera, `fader` the screen fader's object.
void AddWalk(engine::World& w, game::GameStateManager& gsm, engine::SceneObject& camera, engine::SceneObject& fader);

} // namespace scenes::walk
