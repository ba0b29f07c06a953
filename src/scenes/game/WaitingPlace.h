#pragma once
// The waiting place: a small lit antechamber outside the maze where the player stands between
// viewpoints. Its four walls carry the message (what to do, n / N, a time trial's seconds left);
// the start gaze button hangs above and ahead ("look up"), the shortcut beside it.
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace scenes::game_scene {

struct WaitingPlace {
    engine::SceneObject* locator = nullptr;     // where the viewer rig stands
    engine::SceneObject* messageRoot = nullptr; // holds the message texts (and their controls line)
    engine::SceneObject* messageText = nullptr; // the first of the message texts
    engine::SceneObject* startButton = nullptr;
    engine::SceneObject* shortcutButton = nullptr;
};

WaitingPlace BuildWaitingPlace(engine::World& w);

} // namespace scenes::game_scene
