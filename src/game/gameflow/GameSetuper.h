#pragma once
namespace game {

class LocalData;

// The play settings of the mode in `data` (viewing time, frame rate, the flags of a fresh game).
// Part of StartLevel (LevelRequest.h), which every start of a level goes through.
struct GameSetuper {
    static void Setup(LocalData& data);
};

} // namespace game
