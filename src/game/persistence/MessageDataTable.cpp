/*
 * Turns the text rows of one file into records and hands them out by index after a range check.
 */
#include "game/persistence/MessageDataTable.h"

#include "game/persistence/TextTableRows.h"

namespace game {

const MessageData& MessageDataTable::GetData(int index) const {
    text_table::CheckIndex(TableName(), index, Count());
    return m_data[static_cast<size_t>(index)];
}

void MessageDataTable::Load(const std::string& path) {
    const std::string tablePath = path + GetFileName();
    std::vector<std::string> rows = text_table::ReadRows(tablePath);
    std::vector<MessageData> data(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) data[i].Setup(rows[i]);
    // Replaced last, so a read that throws leaves the earlier rows standing.
    m_data = std::move(data);
    m_loadedPath = tablePath;
}

} // namespace game
