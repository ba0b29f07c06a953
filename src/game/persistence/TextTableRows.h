#pragma once
// Reading the rows of a text table and checked access to them, shared by every text table.
#include <string>
#include <vector>

namespace game {

namespace text_table {

// Column 0 of every row of the table at `tablePath` (a resource path, read with the "//" comment).
// A missing table raises MissingResourceError; a row without text (an empty line) raises
// FormatError naming the table and the row.
std::vector<std::string> ReadRows(const std::string& tablePath);

// Raises std::out_of_range naming the table when `index` is not below `count`.
void CheckIndex(const std::string& tableName, int index, int count);

} // namespace text_table

} // namespace game
