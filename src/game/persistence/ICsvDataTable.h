#pragma once
// A text table read from one packaged table: one record of type T per row, in row order.
// Loading reads the whole table first, so a missing or malformed table leaves the loaded rows alone.
#include "game/persistence/TextTableRows.h"

#include <string>
#include <vector>

namespace game {

template <class T> class ICsvDataTable {
public:
    virtual ~ICsvDataTable() = default;

    int Count() const { return static_cast<int>(m_data.size()); }
    // The record of row `index`; an index outside the table raises std::out_of_range naming it.
    const T& GetData(int index) const {
        text_table::CheckIndex(TableName(), index, Count());
        return m_data[static_cast<size_t>(index)];
    }
    void Clear() { m_data.clear(); }

    // The table's file name inside a language folder.
    virtual std::string GetFileName() const = 0;
    // Reads `path` + GetFileName() (path is a language folder such as "Tables/Text_eg/").
    virtual void Load(const std::string& path) {
        const std::string tablePath = path + GetFileName();
        std::vector<std::string> rows = text_table::ReadRows(tablePath);
        std::vector<T> data(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) data[i].Setup(rows[i]);
        m_data = std::move(data);
        m_loadedPath = tablePath;
    }

    // The resource path the rows came from, or the file name before the first load.
    std::string TableName() const { return m_loadedPath.empty() ? GetFileName() : m_loadedPath; }

protected:
    std::vector<T> m_data;

private:
    std::string m_loadedPath;
};

} // namespace game
