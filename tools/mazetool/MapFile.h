#pragma once
// Reading a map table file for the commands.
#include "game/foundation/CSVReader.h"
#include "game/maze/MapData.h"

#include <string>

namespace mazetool {

// Loads a table from a file path; a missing file raises game::MissingResourceError.
game::CSVReader LoadTableFile(const std::string& path);
// The map as the game reads it (Reverse: mirrored, without unique objects).
game::MapData ReadMap(const std::string& path, bool reverse);

} // namespace mazetool
