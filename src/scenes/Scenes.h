#pragma once
// The seven scenes of the game, registered with the world by build index.
#include "scenes/Launch.h"

namespace engine {
class World;
class Scene;
} // namespace engine

namespace scenes {

void RegisterScenes(engine::World& world, const Launch& launch = {});

void BuildBootScene(engine::Scene& scene, const Launch& launch);
void BuildTitleScene(engine::Scene& scene);
void BuildMainMenuScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);
void BuildRandomScene(engine::Scene& scene);
void BuildEditorScene(engine::Scene& scene);
void BuildLoadGameScene(engine::Scene& scene);

} // namespace scenes
