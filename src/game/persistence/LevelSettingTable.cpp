/*
 * Reads the level rows into a local list and appends them to m_data once the whole table has
 * parsed, so an exception on any row leaves the earlier rows unchanged.
 */
#include "game/persistence/LevelSettingTable.h"

#include "engine/core/Log.h"
#include "game/foundation/Errors.h"

#include <stdexcept>
#include <string>

namespace game {

void LevelSettingTable::Load() {
    // Drops cells that may remain from a load that ended in an exception.
    m_csvReader.Clear();
    m_csvReader.Load(TABLE_PATH);
    std::vector<LevelSettings> rows;
    for (int row = 0; row < m_csvReader.RowCount(); ++row) {
        if (m_csvReader.GetColumnCount(row) < 2) {
            // The cell count is taken before Clear empties the reader, because the message needs
            // it.
            int cells = m_csvReader.GetColumnCount(row);
            m_csvReader.Clear();
            throw FormatError(std::string("Table '") + TABLE_PATH + "' row " + std::to_string(row) + " has " +
                              std::to_string(cells) + " cell(s); ID and Duration are needed");
        }
        rows.push_back({m_csvReader.GetInt(row, 0), m_csvReader.GetInt(row, 1)});
    }
    m_csvReader.Clear();
    m_data.insert(m_data.end(), rows.begin(), rows.end());
}

// The pointer stays valid until another Load, which may move the rows.
const LevelSettings* LevelSettingTable::GetData(int index) const {
    if (index < 0) throw std::out_of_range("LevelSettingTable.GetData: negative index " + std::to_string(index));
    if (index >= Count()) {
        engine::Log::Info("ItemDatatable.GetData() - index is OUT OF RANGE!!");
        return nullptr;
    }
    return &m_data[static_cast<size_t>(index)];
}

} // namespace game
