#pragma once
// The player's language (LocalData::Language, English before the game data exists), the device's,
// and the folders of the texts and voices in it.
#include "game/foundation/GameDefine.h"

#include <string>

namespace game {

struct GameLanguage {
    static GameDefine::Languages Current();
    static std::string GetMessageTablePath();
    static std::string GetVoicePath();
    static bool IsJapanese();
    // The device's language as one of the game's (English when it has none of them).
    static GameDefine::Languages GetDeviceLanguage();
};

} // namespace game
