/*
 * Holds the item kinds of a level's rooms in a row-by-column array and moves them between that
 * array and a CSV table. Start sizes the array from the Grid on the same object. In playback it is
 * filled from the table and GetItemIndexFromRecord answers from it; in record mode RecordItem
 * appends to it as items are placed. Update counts down m_recordTime, writes the table when
 * recording and then destroys the component, so lookups and recordings belong between Start and
 * that moment.
 */
#include "game/maze/ItemRecorder.h"

#include "engine/app/Device.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/LocalData.h"
#include "game/maze/Grid.h"
#include "game/maze/ItemCreator.h"
#include "game/maze/Room.h"
#include "game/persistence/CSVWriter.h"
#include "game/persistence/GameData.h"

#include <algorithm>
#include <charconv>

namespace game {

namespace {
// Cells are split and joined with this one character, so reading and writing stay in step. A
// longer ITEM_SEPARATOR would be cut to its first character here.
constexpr char kItemSeparator = ItemRecorder::ITEM_SEPARATOR[0];
} // namespace

void ItemRecorder::Start() {
    LocalData* local = GameData::CurrentLocalData();
    if (!local || local->ObjectRecordMode == LocalData::MapObjectRecordMode::None) {
        gameObject().GetWorld().Destroy(this);
        return;
    }
    // Tables belong to the packaged levels: a generated maze or a drawing (which plays under a
    // level's number) neither reads one nor records over it.
    if (local->GameMode == GameDefine::GameMode::Automatic || local->PlayMap.IsSet()) {
        Log::Info("{} has no item table: its items are chosen at random",
                  local->PlayMap.IsSet() ? "The map " + local->PlayMap.Name : std::string("A generated maze"));
        gameObject().GetWorld().Destroy(this);
        return;
    }
    m_timer = Timer(m_recordTime);
    SetupItemList();
}

// Playback ends here too, after the same m_recordTime, but writes nothing. The record mode is
// asked for again at that moment, not remembered from Start.
void ItemRecorder::Update() {
    m_timer.Update(gameObject().GetWorld().GetTime().deltaTime);
    if (!m_timer.IsTimeUp()) return;
    if (LocalData* local = GameData::CurrentLocalData(); local && local->IsRecordObject()) Save();
    gameObject().GetWorld().Destroy(this);
}

// Without a Grid the size is 0 x 0: IsInTable then refuses every cell, so recordings are logged as
// errors and lookups give -1.
void ItemRecorder::SetupItemList() {
    const Grid* grid = gameObject().GetComponent<Grid>();
    const int columns = grid ? grid->Width() : 0, rows = grid ? grid->Height() : 0;
    LocalData* local = GameData::CurrentLocalData();
    if (local && local->IsRecordObject())
        SetupEmptyList(columns, rows);
    else
        SetupListFromTable(columns, rows);
}

void ItemRecorder::SetupEmptyList(int columns, int rows) {
    m_itemTypes.assign(static_cast<size_t>(rows), std::vector<std::vector<Record>>(static_cast<size_t>(columns)));
}

// A failed load leaves the array unsized and m_hasTable false, so lookups after it give -1 instead
// of failing.
void ItemRecorder::SetupListFromTable(int columns, int rows) {
    const std::string name = CreateFileName();
    CSVReader reader("//");
    try {
        reader.Load(name);
    } catch (const std::exception&) {
        Log::Warning("No item table \"{}\": the items of this level are chosen at random", name);
        return;
    }
    SetupFromCsv(reader, columns, rows);
}

// The grid, not the file, sets the size of the array. With 4 grid rows and a table of 3, rows 0 to
// 2 are read and row 3 stays empty. A mismatch is logged, but the overlapping part is still used
// and HasTable is true.
void ItemRecorder::SetupFromCsv(const CSVReader& table, int columns, int rows) {
    SetupEmptyList(columns, rows);
    m_hasTable = true;
    const std::string& name = table.SourceName();
    bool fits = table.RowCount() == rows;
    for (int y = 0; y < table.RowCount(); ++y) fits = fits && table.GetColumnCount(y) == columns;
    if (!fits)
        Log::Error("The item table \"{}\" does not fit the level's {} x {} rooms: rooms outside it get no items", name,
                   columns, rows);
    const int tableRows = std::min(rows, table.RowCount());
    for (int y = 0; y < tableRows; ++y) {
        const int tableColumns = std::min(columns, table.GetColumnCount(y));
        for (int x = 0; x < tableColumns; ++x) {
            const std::string_view cell = table.GetString(y, x);
            std::vector<Record>& records = m_itemTypes[static_cast<size_t>(y)][static_cast<size_t>(x)];
            // One allocation for a room of several items rather than one for each time the list grows.
            if (const auto separators = std::count(cell.begin(), cell.end(), kItemSeparator); separators > 0)
                records.reserve(static_cast<size_t>(separators) + 1);
            // The position in the text becomes the spot number: "2_5" gives Record(0, 2) and
            // Record(1, 5).
            size_t begin = 0;
            for (int id = 0;; ++id) {
                const size_t end = cell.find(kItemSeparator, begin);
                int kind = 0;
                // At the last kind end is npos, so the length passed is far too long; substr cuts
                // it at the end of the cell.
                if (!CSVReader::TryParseInt(cell.substr(begin, end - begin), kind)) {
                    Log::Error("The item table \"{}\" has \"{}\" in row {}, column {}, not a list of item kinds: that "
                               "room gets no items", name, cell, y, x);
                    // Kinds already read from this cell go too, so a bad cell does not leave its
                    // room half filled.
                    records.clear();
                    break;
                }
                // EMPTY_ITEM ends the list wherever it stands: "-1" leaves the room empty, and
                // "4_-1_2" keeps just the 4.
                if (kind == EMPTY_ITEM) break;
                records.emplace_back(id, kind);
                if (end == std::string::npos) break;
                begin = end + 1;
            }
        }
    }
}

// The row is checked before it is used to reach the row's own length; the other order would index
// outside the array.
bool ItemRecorder::IsInTable(int x, int y) const {
    return y >= 0 && x >= 0 && y < static_cast<int>(m_itemTypes.size()) &&
           x < static_cast<int>(m_itemTypes[static_cast<size_t>(y)].size());
}

// The creator's own room comes first, and the parent search is the fallback. A result has passed
// IsInTable, so callers index the array without another check.
std::optional<Point> ItemRecorder::CellOf(ItemCreator& creator) const {
    const Room* room = creator.GetRoom() ? creator.GetRoom() : creator.gameObject().GetComponentInParent<Room>(true);
    if (!room || !IsInTable(room->Index().X, room->Index().Y)) return std::nullopt;
    return room->Index();
}

// Appends without looking for an earlier entry: recording a spot twice puts two kinds in the cell.
// The spot number is kept because CreateRoomItemString sorts by it later.
void ItemRecorder::RecordItem(Item::ItemTypes itemType, ItemCreator& creator, int itemListIndex) {
    const std::optional<Point> at = CellOf(creator);
    if (!at) {
        Log::Error("An item was placed outside the grid of the item table: it is not recorded");
        return;
    }
    m_itemTypes[static_cast<size_t>(at->Y)][static_cast<size_t>(at->X)].emplace_back(itemListIndex, static_cast<int32_t>(itemType));
}

// Looks up by position in the list, which equals the spot number for records read from a table.
// For "3_5", spot 0 gives 3, spot 1 gives 5 and spot 2 gives -1.
int ItemRecorder::GetItemIndexFromRecord(ItemCreator& creator, int itemListIndex) const {
    const std::optional<Point> at = CellOf(creator);
    if (!at) return -1;
    const std::vector<Record>& records = m_itemTypes[static_cast<size_t>(at->Y)][static_cast<size_t>(at->X)];
    if (itemListIndex < 0 || itemListIndex >= static_cast<int>(records.size())) return -1;
    return records[static_cast<size_t>(itemListIndex)].Data;
}

std::string ItemRecorder::CreateRoomItemString(int x, int y) const {
    if (!IsInTable(x, y)) return std::to_string(EMPTY_ITEM);
    const std::vector<Record>& records = m_itemTypes[static_cast<size_t>(y)][static_cast<size_t>(x)];
    if (records.empty()) return std::to_string(EMPTY_ITEM);
    const auto bySpot = [](const Record& a, const Record& b) { return a.ID < b.ID; };
    // A table read back is in spot order already; items recorded in play arrive in any order.
    if (std::is_sorted(records.begin(), records.end(), bySpot)) return JoinKinds(records);
    // The method is const, so a copy is sorted. Spots 2, 0, 1 with kinds 7, 3, 5 come out as
    // "3_5_7"; equal spot numbers keep their order of arrival.
    std::vector<Record> sorted = records;
    std::stable_sort(sorted.begin(), sorted.end(), bySpot);
    return JoinKinds(sorted);
}

std::string ItemRecorder::JoinKinds(const std::vector<Record>& records) {
    std::string out;
    char digits[16];
    for (const Record& r : records) {
        if (!out.empty()) out += kItemSeparator;
        // An int32_t needs at most 11 characters with its sign, so 16 are enough. to_chars adds no
        // terminator, so the end pointer it returns bounds the append.
        out.append(digits, std::to_chars(digits, digits + sizeof digits, r.Data).ptr);
    }
    return out;
}

// Rooms without items still yield a "-1" cell, so the later cells of a row keep their column.
std::vector<std::vector<std::string>> ItemRecorder::ConvertToString() const {
    std::vector<std::vector<std::string>> table(m_itemTypes.size());
    for (size_t y = 0; y < m_itemTypes.size(); ++y) {
        table[y].reserve(m_itemTypes[y].size());
        for (size_t x = 0; x < m_itemTypes[y].size(); ++x)
            table[y].push_back(CreateRoomItemString(static_cast<int>(x), static_cast<int>(y)));
    }
    return table;
}

// Loading and saving both build on this name, without extension, so a recorded table is found
// again under the same mode and level. Reverse mode at level 3 gives "Tables/Items/ItemReverse3".
std::string ItemRecorder::CreateFileName() const {
    LocalData* local = GameData::CurrentLocalData();
    const bool reverse = local && local->IsReverseMode();
    const int level = local ? local->SelectedLevel : 0;
    return "Tables/Items/" + (reverse ? m_reverseFileName : m_fileName) + std::to_string(level);
}

std::filesystem::path ItemRecorder::CreateSaveFileName() const {
    return engine::Device::PersistentDataPath() / (CreateFileName() + CSVReader::EXTENSION);
}

bool ItemRecorder::Save() {
    const std::filesystem::path path = CreateSaveFileName();
    Log::Info("save path = {}", path.string());
    // Creating the folder and writing share one try block: an exception from either is logged and
    // becomes false, so Update can go on to destroy the component.
    try {
        std::filesystem::create_directories(path.parent_path());
        CSVWriter writer(path.string());
        for (const auto& row : ConvertToString()) {
            for (const std::string& cell : row) writer.AddData(cell, false);
            writer.AddData("", true);
        }
        writer.Save();
    } catch (const std::exception& e) {
        Log::Error("The item table could not be written to {}: {}", path.string(), e.what());
        return false;
    }
    Log::Info("Finished Saving!!");
    return true;
}

} // namespace game
