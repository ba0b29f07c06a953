#pragma once
// Small operations every subsystem may use, that need nothing but the engine: directions, the
// scene-object tree, lookups by object tag, tinting meshes, the frame-rate cap, a menu's sprites.
// What looks up the game's own parts lives beside them (GameStateManager::Find(), ...), scene
// changes in gameflow (SceneFlow.h), the language and its paths in persistence (GameLanguage.h).
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/foundation/GameDefine.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class Utility {
public:
    enum class SpriteTypes : int32_t { Even = 0, Odd = 1, Editor = 2 };

    // Directions (world axes).
    static engine::Vec3 DirectionToVector(GameDefine::Direction direction);
    static GameDefine::Direction VectorToDirection(const engine::Vec3& vector);

    // The component T of the first active object tagged `tag` (TagDefine); nullptr when none is.
    template <class T> static T* FindByTag(const char* tag) {
        engine::SceneObject* o = engine::World::Current().FindWithTag(tag);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Scene-object tree.
    static int CountChildWithTag(const engine::Transform& parent, const std::string& tag);
    static engine::Transform* FindChildWithTag(const engine::Transform& parent, const std::string& tag);
    static engine::SceneObject& FindRoot(engine::SceneObject& obj);
    static void ChangeColourInChildMesh(engine::SceneObject& toChange, const engine::Color& colour, bool isOverwrite);

    // Element 0 for an even page, element 1 for an odd one (the lowest bit decides).
    template <class T> static const T& PickMenuSprite(const std::vector<T>& spriteList, int pageIndex) {
        return spriteList.at((pageIndex & 1) ? static_cast<size_t>(SpriteTypes::Odd) : static_cast<size_t>(SpriteTypes::Even));
    }

    static void AdjustFrameRate(int targetFps);
};

} // namespace game
