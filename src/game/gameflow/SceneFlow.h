#pragma once
// Changing scenes, and where a level goes when it ends or is left.
#include "engine/core/Scene.h"
#include "game/foundation/SceneTypes.h"

namespace game {

struct SceneFlow {
    enum class SceneLoadType : int32_t { Normal = 0, Async = 1 };

    // Loads `nextScene` (the main menu's texts first, for the main menu).
    static void ChangeScene(SceneTypes nextScene, SceneLoadType loadType = SceneLoadType::Normal,
                            engine::LoadSceneMode loadMode = engine::LoadSceneMode::Single);
    static bool IsActiveScene(SceneTypes sceneType);
    static bool IsInGameScene();
    // Where a level goes when it ends or is left: `usualScene`, unless the level was started from
    // somewhere that wants it back (LocalData::ReturnScene). Every way out of a level goes through here.
    static int SceneAfterLevel(int usualScene);
    static SceneTypes SceneAfterLevel(SceneTypes usualScene) {
        return static_cast<SceneTypes>(SceneAfterLevel(static_cast<int>(usualScene)));
    }
    static void LeaveLevel(SceneTypes usualScene);
};

} // namespace game
