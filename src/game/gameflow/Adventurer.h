#pragma once
// The figure that walks the answer route: one walks the 3D maze, another the 2D map. It walks and
// turns by tweens it advances itself, and carries the two placements the answer camera starts at
// and zooms to.
#include "game/foundation/Engine.h"
#include "game/foundation/Tweener.h"

namespace game {

class Adventurer : public Component {
public:
    static constexpr int LOCATOR_INDEX = 1;

    Adventurer();

    // Scene-configured.
    Vec3 m_offset{0, 0, 0};
    Ref<SceneObject> m_startLocator;
    Ref<SceneObject> m_zoomTargetLocator;

    Transform* CameraStartLocator() const { return m_startLocator ? &m_startLocator->transform() : nullptr; }
    Transform* CameraZoomTargetLocator() const { return m_zoomTargetLocator ? &m_zoomTargetLocator->transform() : nullptr; }
    bool IsIdle() const { return !m_moveTweener.IsActive && !m_rotationTweener.IsActive; }

    // Walks (world positions) from `start` to `destination` + m_offset; at once when duration <= 0.
    void Move(const Vec3& start, const Vec3& destination, float duration);
    // Turns from `start` to `target` (local rotations).
    void Rotate(const Quat& start, const Quat& target, float duration);
    // Turns by `rotation`, applied in the figure's own frame, from where it faces now.
    void RotateFromSelf(const Quat& rotation, float duration);

protected:
    void Update() override;

private:
    Tweener<Vec3> m_moveTweener;
    Tweener<Quat> m_rotationTweener;
};

} // namespace game
