/*
 * Turns a scene type into its build index and has the current world load it, by a normal or a
 * background load. LeaveLevel picks its target through SceneAfterLevel and passes it to
 * ChangeScene with the default load settings. The SceneTypes values must therefore match the build
 * indices.
 */
#include "game/gameflow/SceneFlow.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"
#include "game/persistence/TableManager.h"

namespace game {

using engine::World;

void SceneFlow::ChangeScene(SceneTypes nextScene, SceneLoadType loadType, engine::LoadSceneMode loadMode) {
    if (nextScene == SceneTypes::MainMenu) TableManager::Instance()->LoadMenuText();
    World& w = World::Current();
    const int index = static_cast<int>(nextScene);
    if (loadType == SceneLoadType::Async) {
        engine::Log::Info("Loading scene {} ({}) in the background", w.SceneName(index), index);
        w.LoadSceneAsync(index, loadMode);
    } else if (loadType == SceneLoadType::Normal) {
        engine::Log::Info("Loading scene {} ({})", w.SceneName(index), index);
        w.LoadScene(index, loadMode);
    }
}

// A return scene in the play settings wins over the usual one; without settings the usual one
// stands.
int SceneFlow::SceneAfterLevel(int usualScene) {
    const LocalData* local = GameData::CurrentLocalData();
    return local && local->ReturnScene ? static_cast<int>(*local->ReturnScene) : usualScene;
}

void SceneFlow::LeaveLevel(SceneTypes usualScene) { ChangeScene(SceneAfterLevel(usualScene)); }

// With no active scene the answer is false for every type.
bool SceneFlow::IsActiveScene(SceneTypes sceneType) {
    engine::Scene* s = World::Current().GetActiveScene();
    return s && s->BuildIndex() == static_cast<int>(sceneType);
}

bool SceneFlow::IsInGameScene() { return IsActiveScene(SceneTypes::Game) || IsActiveScene(SceneTypes::Random); }

} // namespace game
