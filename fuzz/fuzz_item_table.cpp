// Fuzz target: item tables (Tables/Items/Item<level>.csv), as playback mode reads them into the
// rooms of a level: for a grid of the table's own shape and for a 5 x 5 grid that it may not fit.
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
#include <utility>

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
    game::ItemRecorder& recorder = Recorder();
    for (auto [c, r] : {std::pair(columns, table.RowCount()), std::pair(5, 5)}) {
        if (c * r > 4096) continue; // more rooms than a level has
        recorder.SetupFromCsv(table, c, r);
        const auto cells = recorder.ConvertToString();
        game::CSVReader written("//", false);
        written.SetData(cells);
        recorder.SetupFromCsv(written, c, r);
        if (recorder.ConvertToString() != cells) std::abort();
    }
    return 0;
}
