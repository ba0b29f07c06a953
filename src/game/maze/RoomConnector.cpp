/*
 * Derives a doorway's direction from its offset to its parent, in map columns and rows.
 */
#include "game/maze/RoomConnector.h"

#include <glm/geometric.hpp>

namespace game {

void RoomConnector::Start() {
    IsConnected = false;
    m_transform = &transform();
}

Vec3 RoomConnector::GetDirectionVectorFromRoom() const {
    const Transform& self = transform();
    const Transform* parent = self.Parent();
    const Vec3 from = parent ? parent->Position() : Vec3(0, 0, 0);
    Vec3 d = self.Position() - from;
    // A connector at its parent's position has no direction, and normalising a zero vector would
    // divide by zero.
    if (glm::dot(d, d) <= 0.0f) return Vec3(0, 0, 0);
    d = glm::normalize(d);
    return Vec3(d.x, d.y, -d.z);
}

} // namespace game
