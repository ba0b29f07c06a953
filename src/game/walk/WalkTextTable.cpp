/*
 * Forwards a row lookup to the walk table in the player's language.
 */
#include "game/walk/WalkTextTable.h"

#include "game/persistence/PlayersLanguageTable.h"

namespace game {

const std::string& WalkTextTable::Text(Row row) { return PlayersLanguageTable<WalkTextTable>().GetMessage(row); }

} // namespace game
