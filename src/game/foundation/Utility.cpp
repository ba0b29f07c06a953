/*
 * Converts between directions and unit vectors, looks up a transform's children by tag and sets
 * the frame-rate target, keeping no state of its own. VectorToDirection compares its argument with
 * what DirectionToVector returns, so the axes are written down in one place. The child lookups see
 * direct children only and do not descend further.
 */
#include "game/foundation/Utility.h"

namespace game {

using engine::Vec3;
using engine::World;

Vec3 Utility::DirectionToVector(GameDefine::Direction direction) {
    switch (direction) {
    case GameDefine::Direction::Left: return {-1, 0, 0};
    case GameDefine::Direction::Right: return {1, 0, 0};
    case GameDefine::Direction::Up: return {0, 1, 0};
    case GameDefine::Direction::Down: return {0, -1, 0};
    default: return {0, 0, 0};
    }
}

GameDefine::Direction Utility::VectorToDirection(const Vec3& v) {
    using D = GameDefine::Direction;
    // Only a unit axis vector matches: (0, 1, 0) gives Up, while (0, 2, 0) or a diagonal ends as
    // Max.
    for (D d : {D::Left, D::Right, D::Up, D::Down})
        if (engine::math::Approximately(v, DirectionToVector(d))) return d;
    return D::Max;
}

int Utility::CountChildWithTag(const engine::Transform& parent, const std::string& tag) {
    int n = 0;
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.GetChild(i)->gameObject().Tag() == tag) ++n;
    return n;
}

engine::Transform* Utility::FindChildWithTag(const engine::Transform& parent, const std::string& tag) {
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.GetChild(i)->gameObject().Tag() == tag) return parent.GetChild(i);
    return nullptr;
}

engine::SceneObject& Utility::FindRoot(engine::SceneObject& obj) { return obj.transform().Root().gameObject(); }

void Utility::AdjustFrameRate(int targetFps) {
    World& w = World::Current();
    if (w.TargetFrameRate() != targetFps) w.SetTargetFrameRate(targetFps);
}

} // namespace game
