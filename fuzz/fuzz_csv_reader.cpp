// Fuzz target: the table reader. Any text must parse into rows whose cells are never empty, never
// hold a comma or the comment string, and whose typed reads either succeed or raise FormatError.
#include "game/foundation/CSVReader.h"
#include "game/foundation/Errors.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::CSVReader reader("//", false);
    reader.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int row = 0; row < reader.RowCount(); ++row) {
        for (int col = 0; col < reader.GetColumnCount(row); ++col) {
            const std::string& cell = reader.GetString(row, col);
            if (cell.empty() || cell.find(',') != std::string::npos || cell.find("//") != std::string::npos ||
                cell.find('\n') != std::string::npos || cell.find('\r') != std::string::npos)
                std::abort();
            try {
                (void)reader.GetInt(row, col);
            } catch (const game::FormatError&) {
            }
            try {
                (void)reader.GetFloat(row, col);
            } catch (const game::FormatError&) {
            }
            try {
                (void)reader.GetBool(row, col);
            } catch (const game::FormatError&) {
            }
        }
    }
    return 0;
}
