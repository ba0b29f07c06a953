/*
 * Puts a transform back to its neutral placement, either relative to its parent or in world space;
 * the short overloads reset everything their longer forms can.
 */
#pragma once
// Placement resets of a scene object.
#include "engine/core/SceneObject.h"

namespace game {

struct TransformExtension {
    static void ResetLocal(engine::Transform& t) { ResetLocal(t, true, true, true); }
    static void ResetLocal(engine::Transform& t, bool isResetPosition, bool isResetRotation, bool isResetScale) {
        if (isResetPosition) t.SetLocalPosition({0, 0, 0});
        if (isResetRotation) t.SetLocalRotation(engine::math::Identity());
        if (isResetScale) t.SetLocalScale({1, 1, 1});
    }
    static void ResetWorld(engine::Transform& t) { ResetWorld(t, true, true); }
    // Takes no scale flag, so scale stays as it was; use ResetLocal to bring it back to 1.
    static void ResetWorld(engine::Transform& t, bool isResetPosition, bool isResetRotation) {
        if (isResetPosition) t.SetPosition({0, 0, 0});
        if (isResetRotation) t.SetRotation(engine::math::Identity());
    }
};

} // namespace game
