/*
 * Spawns the ghost unparented, unrotated and at unit scale; ID must be set before Start, the only
 * place it is checked.
 */
#include "game/gameflow/GhostLocator.h"

namespace game {

void GhostLocator::Start() {
    if (ID != START_ID || !m_ghostTemplate) return;
    SceneObject* ghost = gameObject().GetWorld().Instantiate(m_ghostTemplate, nullptr, transform().Position(),
                                                             engine::math::Identity());
    if (ghost) ghost->transform().SetLocalScale(Vec3(1, 1, 1));
}

} // namespace game
