/*
 * Turns a map table, or the nodes of a generated maze, into an array of CellData. For a table,
 * Setup first checks that the rows are equally long, then has CreateCellData split each cell into
 * a room code and tags. The game mode steers this reading, so the constructor stores it before
 * calling Setup. Malformed input ends in Fail, which throws, so code after a check can rely on
 * what was checked.
 */
#include "game/maze/MapData.h"

#include "engine/core/Log.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/Errors.h"
#include "game/foundation/LocalData.h"
#include "game/maze/RoomTypeGenerator.h"
#include "game/persistence/GameData.h"

#include <fmt/format.h>

namespace game {

MapData::MapData(const CSVReader& dataFile) : MapData(dataFile, CurrentGameMode()) {}

MapData::MapData(const CSVReader& dataFile, GameDefine::GameMode mode) : m_mode(mode) { Setup(dataFile); }

// m_mode keeps its default of Normal: a generated maze is never mirrored.
MapData::MapData(const std::vector<std::vector<AutoMazeNode>>& nodes) { SetupForAutoMaze(nodes); }

GameDefine::GameMode MapData::CurrentGameMode() {
    if (LocalData* local = GameData::CurrentLocalData()) return local->GameMode;
    return GameDefine::GameMode::Normal;
}

void MapData::Fail(const CSVReader& dataFile, int x, int y, std::string_view what) {
    const std::string& name = dataFile.SourceName().empty() ? std::string("map table") : dataFile.SourceName();
    throw FormatError(fmt::format("{}: row {}, column {}: {}", name, y, x, what));
}

void MapData::Setup(const CSVReader& dataFile) {
    m_data.clear();
    m_numberOfViews = 0;
    const int rows = dataFile.RowCount();
    // Must come before the first row is asked for its length.
    if (rows == 0) Fail(dataFile, 0, 0, "the table has no rows");
    const int columns = dataFile.GetColumnCount(0);
    for (int y = 0; y < rows; ++y) {
        const int count = dataFile.GetColumnCount(y);
        if (count == 0) Fail(dataFile, 0, y, "the row is empty (a blank line is not allowed)");
        // The column reported is where the row departs from the first: against 5 cells, a row of 3
        // is reported at column 3 and a row of 7 at column 5.
        if (count != columns)
            Fail(dataFile, count < columns ? count : columns, y,
                 fmt::format("the row holds {} cells but the first row holds {}", count, columns));
    }
    m_data.assign(static_cast<size_t>(rows), std::vector<CellData>(static_cast<size_t>(columns)));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) m_data[static_cast<size_t>(y)][static_cast<size_t>(x)] = CreateCellData(dataFile, x, y);
}

// Splits at each separator: "3_v1_s" gives "3", "v1" and "s". Empty parts are kept, so there is at
// least one part and CreateCellData can reject "3__s".
std::vector<std::string> MapData::GetCellString(const CSVReader& dataFile, int x, int y) const {
    // Reverse swaps columns within the row and leaves rows alone: in a row of 5, x = 0 reads
    // column 4.
    const int column = IsReverse() ? dataFile.GetColumnCount(y) - 1 - x : x;
    const std::string& text = dataFile.GetString(y, column);
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t sep = text.find(SEPARATOR, start);
        parts.emplace_back(text.substr(start, sep == std::string::npos ? std::string::npos : sep - start));
        if (sep == std::string::npos) break;
        start = sep + 1;
    }
    return parts;
}

int MapData::ParseNumber(const std::string& text, const CSVReader& dataFile, int x, int y, std::string_view what) {
    int value = 0;
    if (!CSVReader::TryParseInt(text, value)) Fail(dataFile, x, y, fmt::format("{} \"{}\" is not a number", what, text));
    return value;
}

int MapData::GetRoomID(const std::string& data, const CSVReader& dataFile, int x, int y) const {
    const int code = ParseNumber(data, dataFile, x, y, "room code");
    // The range is checked before mirroring, so GetMirrorRoomID receives codes from 0 to 15 only.
    if (code < 0 || code > EMPTY_ROOM) Fail(dataFile, x, y, fmt::format("room code {} is outside 0-15", code));
    if (!IsReverse()) return code;
    Log::Info("GetLocatorId: ID = {}", data);
    return RoomTypeGenerator::GetMirrorRoomID(code);
}

// For "3_v1_s" outside Reverse mode the result has code 3, viewpoint ID 1 and target Start. Tags
// may come in any order after the code; where two set the same value, the later one wins. Each
// viewpoint tag also raises m_numberOfViews, so calling this outside Setup changes the count.
MapData::CellData MapData::CreateCellData(const CSVReader& dataFile, int x, int y) {
    const std::vector<std::string> parts = GetCellString(dataFile, x, y);
    for (const std::string& part : parts)
        if (part.empty()) Fail(dataFile, x, y, fmt::format("the cell \"{}\" has an empty part", dataFile.GetString(y, IsReverse() ? dataFile.GetColumnCount(y) - 1 - x : x)));
    // The check for empty parts has to come first: substr(1) and part[0] below need at least one
    // character.
    const int code = GetRoomID(parts[0], dataFile, x, y);
    TargetType target = TargetType::None;
    bool hasLocator = false, hasUnique = false, flipped = false;
    int locatorID = -1, uniqueID = -1, ghostID = -1;
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        const std::string argument = part.substr(1);
        switch (part[0]) {
        case TAG_START: target = TargetType::Start; break;
        case TAG_GOAL: target = TargetType::Goal; break;
        case TAG_FLOOR: flipped = true; break;
        case TAG_GHOST: ghostID = ParseNumber(argument, dataFile, x, y, "ghost ID"); break;
        case TAG_UNIQUE: {
            // The number is read before the mode is considered, so a bad ID is an error even in
            // Reverse mode, where the object is left out.
            const int id = ParseNumber(argument, dataFile, x, y, "unique object ID");
            if (IsUniqueEnabled()) {
                hasUnique = true;
                uniqueID = id;
            }
            break;
        }
        case TAG_LOCATOR:
            hasLocator = true;
            locatorID = ParseNumber(argument, dataFile, x, y, "viewpoint ID");
            ++m_numberOfViews;
            break;
        // An unknown tag is logged and skipped; the rest of the cell still counts.
        default: Log::Info("Invalid Locator: {}", part[0]); break;
        }
    }
    return CellData(code, hasLocator, target, hasUnique, flipped, locatorID, uniqueID, ghostID);
}

void MapData::SetupForAutoMaze(const std::vector<std::vector<AutoMazeNode>>& nodes) {
    m_numberOfViews = 0;
    m_data.clear();
    m_data.reserve(nodes.size());
    for (const auto& row : nodes) {
        auto& cells = m_data.emplace_back();
        cells.reserve(row.size());
        for (const AutoMazeNode& node : row) cells.push_back(AutoMazeConverter(node));
    }
}

// Goal outranks start if a node is both. A view_id of -1 means no viewpoint, and a negative
// ghost_id means no ghost. Generated unique objects all get ID 0.
MapData::CellData MapData::AutoMazeConverter(const AutoMazeNode& node) {
    const TargetType target = node.is_goal ? TargetType::Goal : node.is_start ? TargetType::Start : TargetType::None;
    return CellData(GetRoomTypeOfAutoMaze(node), node.view_id != -1, target, node.is_unique, false, node.view_id,
                    0, node.ghost_id);
}

// ToIndex picks the slot for each side, so the code does not depend on the order of the
// directions.
int MapData::GetRoomTypeOfAutoMaze(const AutoMazeNode& n) {
    DirectionSlots open{};
    open[ToIndex(Directions::Up)] = n.is_up;
    open[ToIndex(Directions::Down)] = n.is_down;
    open[ToIndex(Directions::Right)] = n.is_right;
    open[ToIndex(Directions::Left)] = n.is_left;
    // The generator never opens a node on all four sides; a cross is the only room that would fit one.
    return RoomCodeWithOpenings(open);
}

} // namespace game
