#include "game/walk/WalkTextTable.h"

#include "game/persistence/GameLanguage.h"

namespace game {

const std::string& WalkTextTable::Text(Row row) {
    static WalkTextTable table;
    static std::string loadedFrom;
    const std::string folder = GameLanguage::GetMessageTablePath();
    if (folder != loadedFrom) {
        table.Load(folder);
        loadedFrom = folder;
    }
    return table.GetMessage(row);
}

} // namespace game
