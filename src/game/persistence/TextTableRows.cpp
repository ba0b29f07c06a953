/*
 * Turns a table resource into a list of strings, one per row, and checks indexes into such lists.
 * Rows are found by number, so an empty row raises an error: skipping it would shift the entries
 * after it.
 */
#include "game/persistence/TextTableRows.h"

#include "game/foundation/CSVReader.h"
#include "game/foundation/Errors.h"

#include <stdexcept>

namespace game::text_table {

std::vector<std::string> ReadRows(const std::string& tablePath) {
    CSVReader reader("//");
    reader.Load(tablePath);
    std::vector<std::string> rows;
    rows.reserve(static_cast<size_t>(reader.RowCount()));
    for (int r = 0; r < reader.RowCount(); ++r) {
        if (reader.GetColumnCount(r) == 0)
            throw FormatError("Text table '" + tablePath + "' row " + std::to_string(r) +
                              " has no text (an empty line?)");
        rows.push_back(reader.GetString(r, 0));
    }
    return rows;
}

void CheckIndex(const std::string& tableName, int index, int count) {
    // With 3 rows, 0 to 2 pass while -1 and 3 raise; an empty table refuses every index.
    if (index < 0 || index >= count)
        throw std::out_of_range("Text table '" + tableName + "' has " + std::to_string(count) +
                                " rows: index " + std::to_string(index) + " is outside it");
}

} // namespace game::text_table
