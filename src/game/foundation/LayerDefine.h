#pragma once
// The game's object layers. The engine names only its own (Default, UI, ...); the game names its
// layers in the engine's layer registry when its scenes are registered (scenes::RegisterScenes).
#include "engine/core/Layers.h"

namespace game {

struct LayerDefine {
    // The rooms of the maze: the room disabler's rays test only this layer.
    static constexpr int ROOM = 8;

    static void RegisterNames() { engine::Layers::SetName(ROOM, "Room"); }
};

} // namespace game
