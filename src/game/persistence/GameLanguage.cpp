/*
 * Picks the language for text and voice paths by asking LocalData on each call, so a changed
 * setting applies to the next path requested. GetDeviceLanguage is separate: GameData's Start
 * copies its result into LocalData, and Current does not consult the device.
 */
#include "game/persistence/GameLanguage.h"

#include "engine/app/Device.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PathDefine.h"

namespace game {

GameDefine::Languages GameLanguage::Current() {
    const LocalData* l = GameData::CurrentLocalData();
    return l ? l->Language : GameDefine::Languages::English;
}

std::string GameLanguage::GetMessageTablePath() { return PathDefine::GetMessageTablePath(Current()); }
std::string GameLanguage::GetVoicePath() { return PathDefine::GetVoicePath(Current()); }
bool GameLanguage::IsJapanese() { return Current() == GameDefine::Languages::Japanese; }

GameDefine::Languages GameLanguage::GetDeviceLanguage() {
    using engine::SystemLanguage;
    switch (engine::Device::Language()) {
    case SystemLanguage::Japanese: return GameDefine::Languages::Japanese;
    case SystemLanguage::German: return GameDefine::Languages::German;
    case SystemLanguage::French: return GameDefine::Languages::French;
    // The game has one Chinese language, so the general, simplified and traditional device
    // settings all lead to it.
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return GameDefine::Languages::SimplifiedChinese;
    default: return GameDefine::Languages::English;
    }
}

} // namespace game
