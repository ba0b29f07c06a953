#pragma once
// Loads the voices a scene needs, once every start-up of the scene has run, in the chosen language
// and for the character of the level; optionally removes them again when it goes away.
#include "game/foundation/Engine.h"
#include "game/foundation/GameDefine.h"
#include "game/persistence/SoundManager.h"

#include <string>
#include <vector>

namespace game {

class VoiceLoader : public Component {
public:
    // The guide's voice for the selected level: the female guide on odd level pages, the male on even.
    static GameDefine::CharacterID GetCharaIDFromLevel();
    struct LoadData {
        std::string FileName;
        SoundManager::VoiceType VoiceType = SoundManager::VoiceType::Max;
        GameDefine::CharacterID Character = GameDefine::CharacterID::None;
    };

    // Scene-configured.
    std::vector<LoadData> m_voiceToLoad;
    bool m_isSetCharaIDFromLevel = true;
    bool m_isRemoveVoiceOnDestroy = false;

    bool IsLoaded() const { return m_isLoaded; }
    // The clip name of entry i: its FileName, or FileName + the character's id offset.
    // A FileName that is not a decimal integer while an offset applies raises FormatError.
    std::string GetFileName(size_t i) const;
    void RemoveAllVoices();

protected:
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    bool m_isLoaded = false;
    bool m_reportedNoManager = false;
};

} // namespace game
