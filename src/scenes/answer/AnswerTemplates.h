#pragma once
// The templates of the answer phase: the 2D map with its tiles, markers and walking figure, the
// 3D adventurer with his camera, and the answer interface with the level-clear window, the
// treasure and the time-trial score. SetupAnswerPhase wires them into the game scene.
#include "engine/core/Prefab.h"

#include <memory>

namespace engine {
class RenderTexture;
class SceneObject;
} // namespace engine

namespace game {
class GameStateManager;
}

namespace scenes::answer {

engine::Prefab Map2DTemplate();
// The 2D figure: the icon lies flat and looks along the figure's forward; above it the two camera places.
engine::Prefab MapAdventurerTemplate();
// The 3D figure with a camera behind him that draws into `cameraImage`.
engine::Prefab AdventurerTemplate(std::shared_ptr<engine::RenderTexture> cameraImage);
// The answer interface; its camera image shows `cameraImage`.
engine::Prefab AnswerMenuTemplate(std::shared_ptr<engine::RenderTexture> cameraImage);
engine::Prefab LevelClearWindowTemplate();
// The map's legend (start, goal, viewpoints, items) on a night panel under `parent`.
engine::SceneObject* BuildMapLegend(engine::SceneObject& parent);
// The wait-for-answer interface, built when instantiated in the language chosen then.
engine::Prefab WaitAnswerInterface();
engine::Prefab TreasureTemplate();
engine::Prefab ResultScoreTemplate();

// Gives the game controller its answer state, the map and interface templates and the answer
// camera's place, and puts the (disabled) pan and zoom controls on the main camera.
void SetupAnswerPhase(game::GameStateManager& controller, engine::SceneObject& mainCamera);

} // namespace scenes::answer
