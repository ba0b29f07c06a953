#pragma once
// Small operations shared by all subsystems: directions, scene changes, lookups of the main
// components by object tag, the frame-rate cap, the device language, text and voice folders.
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/gameflow/GameDefine.h"
#include "game/gameflow/SceneTypes.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace game {

class CameraLocationSetter;
class FixedMapGenerator;
class GameStateManager;
class UIFader;
class IFader;
class InGameUI;

class Utility {
public:
    enum class SceneLoadType : int32_t { Normal = 0, Async = 1 };
    enum class SpriteTypes : int32_t { Even = 0, Odd = 1, Editor = 2 };

    // The maze's ground-plane directions: up (toward row 0) is −z.
    static inline const engine::Vec3 UpVector{0, 0, -1};
    static inline const engine::Vec3 DownVector{0, 0, 1};

    // Directions (world axes).
    static engine::Vec3 DirectionToVector(GameDefine::Direction direction);
    static GameDefine::Direction VectorToDirection(const engine::Vec3& vector);

    // Scenes.
    static void ChangeScene(SceneTypes nextScene, SceneLoadType loadType, engine::LoadSceneMode loadMode);
    static bool IsActiveScene(SceneTypes sceneType);
    static bool IsInGameScene();
    // Where a level goes when it ends or is left: `usualScene`, unless the level was started from
    // somewhere that wants it back (LocalData::ReturnScene). Every way out of a level goes through here.
    static int SceneAfterLevel(int usualScene);
    static SceneTypes SceneAfterLevel(SceneTypes usualScene) {
        return static_cast<SceneTypes>(SceneAfterLevel(static_cast<int>(usualScene)));
    }
    static void LeaveLevel(SceneTypes usualScene);

    // Lookups by object tag; nullptr when no object bears the tag.
    static CameraLocationSetter* FindCameraController();
    static FixedMapGenerator* FindMapGenerator();
    static GameStateManager* FindGameStateManager();
    static UIFader* FindUIFader();
    static IFader* FindFader();
    static InGameUI* FindInGameUI();

    // Scene-object tree.
    static int CountChildWithTag(const engine::Transform& parent, const std::string& tag);
    static engine::Transform* FindChildWithTag(const engine::Transform& parent, const std::string& tag);
    static engine::SceneObject& FindRoot(engine::SceneObject& obj);
    static void ChangeColourInChildMesh(engine::SceneObject& toChange, const engine::Color& colour, bool isOverwrite);

    // Game-data lookups.
    static std::string GetMessageTablePath();
    static std::string GetVoicePath();
    static bool IsJapanese();
    static float GetRemainingTime();
    static GameDefine::CharacterID GetCharaIDFromLevel();
    static bool IsEditorLevel(int level) { return false; }
    // Element 0 for an even page, element 1 for an odd one (the lowest bit decides).
    template <class T> static const T& PickMenuSprite(const std::vector<T>& spriteList, int pageIndex) {
        return spriteList.at((pageIndex & 1) ? static_cast<size_t>(SpriteTypes::Odd) : static_cast<size_t>(SpriteTypes::Even));
    }

    // Device and engine.
    static void AdjustFrameRate(int targetFps);
    static GameDefine::Languages GetDeviceLanguage();
    static void OnButtonClick();
    static void SetupObjectOnPauseChange(bool isPaused);
};

} // namespace game
