/*
 * Fetches accessibility texts by row from the table for the player's language.
 */
#include "game/menus/AccessibilityTextTable.h"

#include "game/persistence/PlayersLanguageTable.h"

namespace game {

const std::string& AccessibilityTextTable::Text(Row row) { return PlayersLanguageTable<AccessibilityTextTable>().GetMessage(row); }

} // namespace game
