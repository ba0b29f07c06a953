#pragma once
namespace game {

class LocalData;

// Prepares the play settings just before a menu loads the game scene.
struct GameSetuper {
    static void Setup(LocalData& data);
};

} // namespace game
