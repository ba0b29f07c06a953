#pragma once
// The viewer rig of the game scene: the rig (which the viewpoints move), the main camera with the
// gyroscope, the gaze cursors, the timer, the screen fader and the exit gaze button that hangs above
// the viewer. Everything the player sees on the view itself is a 3D object in front of the camera,
// so the head-mounted viewer draws it once per eye.
namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace scenes::game_scene {

struct ViewerRig {
    engine::SceneObject* rig = nullptr;
    engine::SceneObject* camera = nullptr;
    engine::SceneObject* cursor = nullptr;
    engine::SceneObject* distantCursor = nullptr;
    engine::SceneObject* reticle = nullptr; // the gaze reticle at the centre of the view
    engine::SceneObject* timerText = nullptr;
    engine::SceneObject* fader = nullptr;
    engine::SceneObject* exitObject = nullptr;
};

ViewerRig BuildViewerRig(engine::World& w);

// The glow that marks the coming viewpoint's ceiling.
engine::SceneObject* BuildExitEffect(engine::World& w);

} // namespace scenes::game_scene
