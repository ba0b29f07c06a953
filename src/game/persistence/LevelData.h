#pragma once
// The level tables on the game-data object: the per-round values of a multi-maze run (maze size,
// item spawn rate and viewpoint removal rate, scene-configured) and the level settings table.
#include "game/foundation/Engine.h"
#include "game/foundation/Point.h"
#include "game/persistence/LevelSettingTable.h"

#include <memory>
#include <vector>

namespace game {

class LevelData : public Component {
public:
    std::vector<Point> MapSizes;
    std::vector<int> ItemSpawnRate;
    std::vector<int> LocatorRemoveRate;

    LevelSettingTable* SettingTable() const { return m_settingTable.get(); }
    int RoundCount() const { return static_cast<int>(MapSizes.size()); }

protected:
    // Loads the settings table; a missing or malformed table is reported with an error line and
    // leaves the table empty (a failed load adds no rows).
    void Start() override;

private:
    std::unique_ptr<LevelSettingTable> m_settingTable;
};

} // namespace game
