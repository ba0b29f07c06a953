#pragma once
// The tutorial subtitles of one language ("Tutorial"): row i goes with tutorial voice 2000 + i.
#include "game/persistence/ICsvDataTable.h"
#include "game/persistence/TutorialData.h"

namespace game {

class TutorialTable : public ICsvDataTable<TutorialData> {
public:
    static constexpr const char* FILE_NAME = "Tutorial";

    std::string GetFileName() const override { return FILE_NAME; }
    const std::string& GetMessage(int index) const { return GetData(index).Text(); }
};

} // namespace game
