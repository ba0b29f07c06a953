#pragma once
// The level settings read from the packaged table "Tables/LevelData": one row per level, the
// columns ID and Duration (both integers).
#include "game/foundation/CSVReader.h"
#include "game/persistence/LevelSettings.h"

#include <vector>

namespace game {

class LevelSettingTable {
public:
    static constexpr const char* TABLE_PATH = "Tables/LevelData";

    // Appends the table's rows (a second Load appends them again). A missing table raises
    // MissingResourceError naming it; a row without two integers raises FormatError.
    void Load();
    int Count() const { return static_cast<int>(m_data.size()); }
    // nullptr (with an info line) when index ≥ Count; a negative index raises std::out_of_range.
    const LevelSettings* GetData(int index) const;

private:
    std::vector<LevelSettings> m_data;
    CSVReader m_csvReader{"//", false};
};

} // namespace game
