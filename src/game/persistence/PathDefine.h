#pragma once
// Resource paths of tables and sounds, and the folder of each language.
#include "game/foundation/GameDefine.h"

#include <string>

namespace game {

struct PathDefine {
    static constexpr const char* RESOURCES = "Resources/";
    static constexpr const char* RESOURCES_FULL = "Assets/Resources/";
    static constexpr const char* TABLES = "Tables/";
    static constexpr const char* MESSAGE_TABLES = "Tables/Text";
    static constexpr const char* MAPS = "Tables/Map/";
    static constexpr const char* ITEM_TABLES = "Tables/Items/";
    static constexpr const char* SOUND = "Sound/";
    static constexpr const char* SOUND_SE = "Sound/SE/";
    static constexpr const char* SOUND_VOICE = "Sound/Voice/";
    static constexpr const char* VOICE_JP = "Sound/Voice/jp/";
    static constexpr const char* VOICE_EG = "Sound/Voice/eg/";
    static constexpr const char* VOICE_GE = "Sound/Voice/ge/";
    static constexpr const char* VOICE_FR = "Sound/Voice/fr/";
    static constexpr const char* VOICE_CN = "Sound/Voice/cn/";
    static constexpr const char* LANGUAGE_JAPANESE = "_jp/";
    static constexpr const char* LANGUAGE_ENGLISH = "_eg/";
    static constexpr const char* LANGUAGE_GERMAN = "_ge/";
    static constexpr const char* LANGUAGE_FRENCH = "_fr/";
    static constexpr const char* LANGUAGE_SIMPLIFIED_CHINESE = "_cn/";

    // "Tables/Text_jp/" and so on; English for any value not listed.
    static std::string GetMessageTablePath(GameDefine::Languages language) {
        switch (language) {
        case GameDefine::Languages::Japanese: return std::string(MESSAGE_TABLES) + LANGUAGE_JAPANESE;
        case GameDefine::Languages::German: return std::string(MESSAGE_TABLES) + LANGUAGE_GERMAN;
        case GameDefine::Languages::French: return std::string(MESSAGE_TABLES) + LANGUAGE_FRENCH;
        case GameDefine::Languages::SimplifiedChinese: return std::string(MESSAGE_TABLES) + LANGUAGE_SIMPLIFIED_CHINESE;
        default: return std::string(MESSAGE_TABLES) + LANGUAGE_ENGLISH;
        }
    }
    static std::string GetMixedMessageTablePath() { return std::string(MESSAGE_TABLES) + "/"; }
    // The voices speak the language of the texts; English for any value not listed. A clip missing
    // from a language's folder is taken from VOICE_EG (SoundManager::LoadVoice).
    static std::string GetVoicePath(GameDefine::Languages language) {
        switch (language) {
        case GameDefine::Languages::Japanese: return VOICE_JP;
        case GameDefine::Languages::German: return VOICE_GE;
        case GameDefine::Languages::French: return VOICE_FR;
        case GameDefine::Languages::SimplifiedChinese: return VOICE_CN;
        default: return VOICE_EG;
        }
    }
};

} // namespace game
