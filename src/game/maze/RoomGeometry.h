#pragma once
// The measures of a maze room in world units, one home for the structure (scenes' templates, the
// map generator's spacing), the look (art's room shells) and the viewer (eye height). Rooms stand
// one room size apart, so a doorway of one meets the doorway of the next.
namespace game::room {

inline constexpr float kSize = 4.0f;          // footprint of one room and the distance between room centres
inline constexpr float kHeight = 3.0f;        // floor to ceiling
inline constexpr float kDoorWidth = 1.6f;
inline constexpr float kDoorHeight = 2.5f;
inline constexpr float kWallThickness = 0.2f;
inline constexpr float kEyeHeight = 1.6f;     // a viewer's eyes above a viewpoint (which stands on the floor)

} // namespace game::room
