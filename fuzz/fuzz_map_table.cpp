// Fuzz target: map tables, as the editor or a player's data folder may hand them to the game. Any
// text must either be read into a map (in normal and mirrored mode) and validated, or be refused with
// the game's clear error, a FormatError naming the cell; anything else escaping (an index outside
// the table, a crash) is a finding.
#include "FuzzSupport.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/Errors.h"
#include "game/maze/MapData.h"
#include "game/maze/MapValidator.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::CSVReader reader("//", false);
    reader.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (auto mode : {game::GameDefine::GameMode::Normal, game::GameDefine::GameMode::Reverse}) {
        try {
            game::MapData map(reader, mode);
            if (mode == game::GameDefine::GameMode::Normal) (void)game::MapValidator::Validate(map);
            (void)game::MapValidator::RouteOverCodes(map);
            (void)game::ToTableText(map);
        } catch (const game::FormatError&) {
        }
    }
    return 0;
}
