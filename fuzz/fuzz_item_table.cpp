// Fuzz target: item tables (Tables/Items/Item<level>.csv), as playback mode reads them into the
// rooms of a level, also where table and grid do not fit each other.
// Cells that are not lists of item kinds are refused (the room gets no items) without a crash, and
// the records the table gave, written back as the recorder writes tables, read as the same records.
#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "game/foundation/CSVReader.h"
#include "game/maze/ItemRecorder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

static game::ItemRecorder& Recorder() {
    static engine::World world;
    static game::ItemRecorder& recorder = world.CreateObject("items")->AddComponent<game::ItemRecorder>();
    return recorder;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::CSVReader table("//", false);
    table.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    int columns = 0;
    for (int row = 0; row < table.RowCount(); ++row) columns = std::max(columns, table.GetColumnCount(row));
    // The grid of the table's own shape (rows with fewer cells leave rooms out), or, for a table
    // larger than any level (at most 8 x 8 rooms, a few times that for a drawn maze), the largest
    // level's grid, which the table overflows.
    int rows = table.RowCount();
    if (columns * rows > 16 * 16) columns = rows = 8;
    game::ItemRecorder& recorder = Recorder();
    recorder.SetupFromCsv(table, columns, rows);
    const auto cells = recorder.ConvertToString();
    game::CSVReader written("//", false);
    written.SetData(cells);
    recorder.SetupFromCsv(written, columns, rows);
    if (recorder.ConvertToString() != cells) std::abort();
    // Nothing stays allocated from one input to the next: libFuzzer would take that for a leak
    // and scan the whole heap after every input.
    recorder.SetupEmptyList(0, 0);
    return 0;
}
