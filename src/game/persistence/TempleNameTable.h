#pragma once
// The temple names of one language ("PyramidName"): row r names temple r (page r of the level select).
#include "game/persistence/ICsvDataTable.h"
#include "game/persistence/TempleNameData.h"

namespace game {

class TempleNameTable : public ICsvDataTable<TempleNameData> {
public:
    static constexpr const char* FILE_NAME = "PyramidName";

    std::string GetFileName() const override { return FILE_NAME; }
    const std::string& GetName(int index) const { return GetData(index).Message(); }
};

} // namespace game
