#pragma once
// Attaches the temple's look to the maze's templates: every room model gets its shape's shared
// shell (walls with doorways, glyph band, floor, ceiling, torches) and a floor medallion on its
// centre piece; the start, the goal and the unique objects get their props. Call once before the
// game scene is built (the templates call the look as they build).
#include "art/RoomModel.h"

namespace scenes::maze {

void InstallMazeLook();
// The room style that matches the maze templates' geometry.
art::RoomStyle MazeRoomStyle();

} // namespace scenes::maze
