/*
 * Clears the game data, then writes it; ResetData must come before Save so that the cleared state
 * is stored.
 */
#include "game/persistence/SaveDataInitializer.h"

#include "engine/core/Log.h"
#include "game/persistence/GameData.h"

namespace game {

void SaveDataInitializer::OnClick() {
    GameData* gd = GameData::Instance();
    if (!gd) {
        engine::Log::Error("Save data reset: no GameData");
        return;
    }
    gd->ResetData();
    gd->Save();
    engine::Log::Info("Save Data Reset was Called");
}

} // namespace game
