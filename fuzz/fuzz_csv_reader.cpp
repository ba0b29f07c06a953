// Fuzz target: the table reader. Any text must parse into rows whose cells are never empty, never
// hold a comma or the comment string, and whose typed reads either succeed or raise FormatError
// exactly when the cell parsers refuse the text.
#include "FuzzSupport.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/Errors.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// The typed reads of one cell agree with the parsers: a value when they accept, FormatError when not.
static void CheckTypedReads(const game::CSVReader& reader, int row, int col) {
    const std::string& cell = reader.GetString(row, col);
    int i = 0;
    float f = 0;
    const bool isInt = game::CSVReader::TryParseInt(cell, i);
    const bool isFloat = game::CSVReader::TryParseFloat(cell, f);
    try {
        if (reader.GetInt(row, col) != i || !isInt) std::abort();
    } catch (const game::FormatError&) {
        if (isInt) std::abort();
    }
    try {
        (void)reader.GetFloat(row, col);
        if (!isFloat) std::abort();
    } catch (const game::FormatError&) {
        if (isFloat) std::abort();
    }
    try {
        (void)reader.GetBool(row, col);
    } catch (const game::FormatError&) {
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::CSVReader reader("//", false);
    reader.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int row = 0; row < reader.RowCount(); ++row) {
        for (int col = 0; col < reader.GetColumnCount(row); ++col) {
            const std::string& cell = reader.GetString(row, col);
            if (cell.empty() || cell.find(',') != std::string::npos || cell.find("//") != std::string::npos ||
                cell.find('\n') != std::string::npos || cell.find('\r') != std::string::npos)
                std::abort();
            int i = 0;
            float f = 0;
            (void)game::CSVReader::TryParseInt(cell, i);
            (void)game::CSVReader::TryParseFloat(cell, f);
        }
    }
    // The throwing reads once per input (the first and the last cell), not per cell: a table of
    // bad cells would otherwise spend its run unwinding thousands of exceptions.
    if (reader.RowCount() > 0 && reader.GetColumnCount(0) > 0) CheckTypedReads(reader, 0, 0);
    const int last = reader.RowCount() - 1;
    if (last > 0 && reader.GetColumnCount(last) > 0) CheckTypedReads(reader, last, reader.GetColumnCount(last) - 1);
    return 0;
}
