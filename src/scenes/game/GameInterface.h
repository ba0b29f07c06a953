#pragma once
// The game scene's screen interface and its templates: the in-game interface (the hold-to-pause
// gauge, the pause menu's and the tutorial subtitle's parents) and the game-over interface (the
// wait-for-answer interface is the answer phase's: scenes/answer).
#include "engine/core/Prefab.h"

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace scenes::game_scene {

engine::SceneObject* BuildInGameInterface(engine::World& w);
// Built when instantiated, in the language chosen then.
engine::Prefab GameoverInterface();

} // namespace scenes::game_scene
