/*
 * Creates the settings table before loading it, so SettingTable() returns a usable object after
 * Start even when the load fails.
 */
#include "game/persistence/LevelData.h"

#include "engine/core/Log.h"

#include <exception>

namespace game {

void LevelData::Start() {
    m_settingTable = std::make_unique<LevelSettingTable>();
    try {
        m_settingTable->Load();
    } catch (const std::exception& e) {
        engine::Log::Error("Level settings not loaded: {}", e.what());
    }
}

} // namespace game
