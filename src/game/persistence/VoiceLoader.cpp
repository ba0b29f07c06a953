/*
 * Loads the configured voices in the first Update that finds a SoundManager, after which
 * m_isLoaded stops later frames. A loader that need not remove its voices then destroys itself;
 * the other kind stays and removes them on destroy or quit.
 */
#include "game/persistence/VoiceLoader.h"

#include "engine/resources/Resources.h"
#include "game/foundation/Errors.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"

#include <charconv>

namespace game {

std::string VoiceLoader::GetFileName(size_t i) const {
    const LoadData& entry = m_voiceToLoad.at(i);
    if (entry.Character == GameDefine::CharacterID::None && !m_isSetCharaIDFromLevel) return entry.FileName;
    int n = 0;
    const char* first = entry.FileName.data();
    const char* last = first + entry.FileName.size();
    auto [end, ec] = std::from_chars(first, last, n);
    // from_chars stops at the first character that is no digit, so "12a" parses as 12 and is
    // refused only because end is not last.
    if (entry.FileName.empty() || ec != std::errc() || end != last)
        throw FormatError("voice file name \"" + entry.FileName + "\" is not a decimal number");
    const int offset = static_cast<int>(m_isSetCharaIDFromLevel ? VoiceLoader::GetCharaIDFromLevel() : entry.Character);
    // An offset of 2 turns "100" into "102". Leading zeros are lost: "007" becomes "9".
    return std::to_string(n + offset);
}

void VoiceLoader::Update() {
    if (m_isLoaded) return;
    SoundManager* sound = SoundManager::Instance();
    if (!sound) {
        // Tried again next frame; said once.
        if (!m_reportedNoManager) Log::Error("VoiceLoader: there is no SoundManager to load voices into");
        m_reportedNoManager = true;
        return;
    }
    for (size_t i = 0; i < m_voiceToLoad.size(); ++i) sound->LoadVoice(GetFileName(i), m_voiceToLoad[i].VoiceType);
    // Set after the loop, so an exception from GetFileName leaves the loader unloaded.
    m_isLoaded = true;
    if (!m_isRemoveVoiceOnDestroy) gameObject().GetWorld().Destroy(this);
}

void VoiceLoader::RemoveAllVoices() {
    if (!m_isRemoveVoiceOnDestroy || !SoundManager::HasInstance()) return;
    SoundManager* sound = SoundManager::Instance();
    for (const LoadData& entry : m_voiceToLoad) sound->RemoveVoice(entry.VoiceType);
    engine::Resources::UnloadUnused();
}

void VoiceLoader::OnDestroy() { RemoveAllVoices(); }
void VoiceLoader::OnApplicationQuit() { RemoveAllVoices(); }

GameDefine::CharacterID VoiceLoader::GetCharaIDFromLevel() {
    const LocalData* l = GameData::CurrentLocalData();
    const int level = std::max(1, l ? l->SelectedLevel : 1);
    // Division rounded up: with 10 levels to a page, level 10 would give 19 / 10 = 1 and level 11
    // would give 20 / 10 = 2.
    const int page = (level + GameDefine::LEVEL_COUNT_PER_PAGE - 1) / GameDefine::LEVEL_COUNT_PER_PAGE;
    return page % 2 == 1 ? GameDefine::CharacterID::Female0 : GameDefine::CharacterID::Male0;
}

} // namespace game
