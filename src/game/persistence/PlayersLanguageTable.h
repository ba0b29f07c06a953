#pragma once
// A text table of the player's language, loaded on first use and read again once the language changed.
#include "game/persistence/GameLanguage.h"

#include <string>

namespace game {

template <class Table> const Table& PlayersLanguageTable() {
    static Table table;
    static std::string loadedFrom;
    const std::string folder = GameLanguage::GetMessageTablePath();
    if (folder != loadedFrom) {
        table.Load(folder);
        loadedFrom = folder;
    }
    return table;
}

} // namespace game
