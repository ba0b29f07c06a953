#pragma once
// The scenes of the program; each value is the scene's build index.
#include <cstdint>

namespace game {

enum class SceneTypes : int32_t { Boot = 0, Title = 1, MainMenu = 2, Game = 3, Random = 4, Editor = 5, LoadGame = 6, Max = 7 };

} // namespace game
