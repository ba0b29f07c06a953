/*
 * Moves and turns a figure with two independent tweens, one for world position and one for local
 * rotation, so both can run at once. Move and Rotate show the start value immediately and Update
 * carries it on each frame.
 */
#include "game/gameflow/Adventurer.h"

namespace game {

// The tweens exist from construction: the answer state moves a figure in the frame it creates it,
// before the figure's first Update.
Adventurer::Adventurer() : m_moveTweener(MakeVector3Tweener()), m_rotationTweener(MakeRotationTweener()) {}

void Adventurer::Move(const Vec3& start, const Vec3& destination, float duration) {
    // The offset goes on the destination only. A start taken from the figure's current position
    // already contains it, so consecutive walks join without a jump.
    const Vec3 target = destination + m_offset;
    if (duration <= 0) {
        // A walk still running must stop here, or the next Update would pull the figure off the
        // target.
        m_moveTweener.IsActive = false;
        transform().SetPosition(target);
        return;
    }
    m_moveTweener.Start(start, target, duration);
    transform().SetPosition(m_moveTweener.CurrentValue);
}

void Adventurer::Rotate(const Quat& start, const Quat& target, float duration) {
    if (duration <= 0) {
        m_rotationTweener.IsActive = false;
        transform().SetLocalRotation(target);
        return;
    }
    m_rotationTweener.Start(start, target, duration);
    transform().SetLocalRotation(m_rotationTweener.CurrentValue);
}

void Adventurer::RotateFromSelf(const Quat& rotation, float duration) {
    const Quat current = transform().LocalRotation();
    Rotate(current, current * rotation, duration);
}

void Adventurer::Update() {
    const float dt = World::Current().GetTime().deltaTime;
    if (m_moveTweener.IsActive) {
        m_moveTweener.Update(dt);
        transform().SetPosition(m_moveTweener.CurrentValue);
    }
    if (m_rotationTweener.IsActive) {
        m_rotationTweener.Update(dt);
        transform().SetLocalRotation(m_rotationTweener.CurrentValue);
    }
}

} // namespace game
