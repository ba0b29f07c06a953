#pragma once
// Writes the items of one play to an item table (record mode, developers only) or reads a table back
// so a level always looks the same (playback mode). It sits beside the map generator, whose grid
// gives the table its shape: one line per grid row, one cell per column, each cell the kinds of the
// room's items in spot order joined by "_" ("-1" for none), every cell followed by ",".
//
// Record mode writes to <data>/Tables/Items/<name><level>.csv in the player's data folder; to ship
// a recorded table, copy it into assets/Tables/Items/ (packaged tables are found first).
#include "game/foundation/Engine.h"
#include "game/foundation/Point.h"
#include "game/foundation/Timer.h"
#include "game/maze/Item.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

class CSVReader;
class ItemCreator;

class ItemRecorder : public Component {
public:
    static constexpr int EMPTY_ITEM = -1;
    static constexpr const char* ROOM_SEPARATOR = ",";
    static constexpr const char* ITEM_SEPARATOR = "_";

    struct Record {
        Record(int32_t id, int32_t data) : ID(id), Data(data) {}
        int32_t ID;   // the spot number
        int32_t Data; // the item kind
    };

    // Scene-configured.
    std::string m_fileName = "Item";
    // A mirrored level has other rooms in other places, so it has tables of its own.
    std::string m_reverseFileName = "ItemReverse";
    float m_recordTime = 1.0f; // seconds of recording before the table is written; > 0

    // After the map generator (it makes the grid), before the rooms' item creators start.
    int ExecutionOrder() const override { return -90; }

    void RecordItem(Item::ItemTypes itemType, ItemCreator& creator, int itemListIndex);
    // The kind recorded for spot `itemListIndex` of the creator's room; -1 when the table has none.
    int GetItemIndexFromRecord(ItemCreator& creator, int itemListIndex) const;
    // Whether playback has a table to read from (it may still refuse single cells).
    bool HasTable() const { return m_hasTable; }

    void SetupEmptyList(int columns, int rows);
    // Fills the records from a table for a grid of the given size; cells that the table lacks, or
    // that are not lists of numbers, stay empty and every lookup in them is refused.
    void SetupFromCsv(const CSVReader& table, int columns, int rows);
    std::string CreateRoomItemString(int x, int y) const;
    std::vector<std::vector<std::string>> ConvertToString() const;
    // "Tables/Items/Item3" for level 3.
    std::string CreateFileName() const;
    std::filesystem::path CreateSaveFileName() const;
    // Writes the table; false (with a log line) when it could not be written.
    bool Save();

protected:
    void Start() override;
    void Update() override;

private:
    void SetupItemList();
    void SetupListFromTable(int columns, int rows);
    bool IsInTable(int x, int y) const;
    // The kinds of `records`, in their order, joined by ITEM_SEPARATOR.
    static std::string JoinKinds(const std::vector<Record>& records);
    // The table cell of the creator's room, when the table has it.
    std::optional<Point> CellOf(ItemCreator& creator) const;

    std::vector<std::vector<std::vector<Record>>> m_itemTypes; // [row][column]
    Timer m_timer;
    bool m_hasTable = false;
};

} // namespace game
