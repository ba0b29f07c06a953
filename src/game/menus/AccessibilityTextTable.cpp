#include "game/menus/AccessibilityTextTable.h"

#include "game/persistence/GameLanguage.h"

namespace game {

const std::string& AccessibilityTextTable::Text(Row row) {
    static AccessibilityTextTable table;
    static std::string loadedFrom;
    const std::string folder = GameLanguage::GetMessageTablePath();
    if (folder != loadedFrom) {
        table.Load(folder);
        loadedFrom = folder;
    }
    return table.GetMessage(row);
}

} // namespace game
