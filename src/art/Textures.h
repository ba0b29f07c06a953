#pragma once
// The temple's pictures, painted in code once and shared: sandstone bricks, the carved glyph band,
// floor tiles, the ceiling, the flame, and the papyrus tiles and icons of the 2D map.
#include <memory>

namespace engine {
class Texture;
}

namespace art {

std::shared_ptr<engine::Texture> BrickTexture();     // 2 × 2 world units of wall
std::shared_ptr<engine::Texture> GlyphBandTexture(); // one band segment, repeats along u
std::shared_ptr<engine::Texture> FloorTexture();     // 2.5 × 2.5 world units of floor
std::shared_ptr<engine::Texture> CeilingTexture();
std::shared_ptr<engine::Texture> FlameTexture();
std::shared_ptr<engine::Texture> RingTexture();      // a soft ring (gaze cursor, markers)

// The 2D map: papyrus tiles with the corridor drawn in ink, in the shape's canonical turn
// (End open Down, I open Up and Down, L open Right and Down, T closed Up, Cross open all round).
enum class MapTileKind { End, I, L, T, Start, Goal, Cross };
std::shared_ptr<engine::Texture> MapTileTexture(MapTileKind kind);
// A viewpoint's medallion on the 2D map: a gold face with a raised rim in an ink edge, clear on
// papyrus and on the corridor's ink alike (its number is written over it).
std::shared_ptr<engine::Texture> ViewMedallionTexture();
// The adventurer's icon on the 2D map (a small figure with a hat, seen from above).
std::shared_ptr<engine::Texture> AdventurerIconTexture();

// The game's application icon, `size` pixels square: the temple's gold waymark (the goal's ring
// and dot) inside a pyramid, on a night-blue rounded square with a transparent corner.
std::shared_ptr<engine::Texture> AppIconTexture(int size);

} // namespace art
