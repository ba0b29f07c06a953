/*
 * Marks the current language's button by colour and carries out a change of language.
 * OnLanguageSelect recolours the two buttons, stores the language in the shared LocalData, then
 * refreshes what depends on it in order: the tables, the texts read from them, the loaded voices,
 * and last the saved settings. German, French and Chinese fall back to the English button when
 * they have none, so buttons are cleared before the current one is marked.
 */
#include "game/menus/LanguageMenu.h"

#include "engine/ui/Button.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PlayerSettings.h"
#include "game/persistence/SoundManager.h"
#include "game/persistence/TableManager.h"
#include "game/persistence/UIMainMenuText.h"
#include "game/persistence/UIMessageText.h"
#include "game/persistence/UITempleNameText.h"

namespace game {

using L = GameDefine::Languages;

engine::Button* LanguageMenu::GetButton(L language) const {
    switch (language) {
    case L::Japanese:
        return m_buttonJp.Get();
    case L::German:
        return m_buttonGe ? m_buttonGe.Get() : m_buttonEg.Get();
    case L::French:
        return m_buttonFr ? m_buttonFr.Get() : m_buttonEg.Get();
    case L::SimplifiedChinese:
        return m_buttonCn ? m_buttonCn.Get() : m_buttonEg.Get();
    default:
        return m_buttonEg.Get();
    }
}

void LanguageMenu::SetButtonState(L language, bool isOn) {
    engine::Button* b = GetButton(language);
    if (!b) return;
    // Only the colour is written and nothing here disables the button, so OnLanguageSelect itself
    // ignores a click on the current language.
    if (engine::Graphic* g =
            b->targetGraphic ? b->targetGraphic.Get() : b->gameObject().GetComponent<engine::Graphic>())
        g->color = isOn ? b->colors.disabledColor : b->colors.normalColor;
}

void LanguageMenu::SetupInitialState() {
    LocalData* local = GameData::CurrentLocalData();
    const L current = local ? local->Language : L::English;
    for (L l : {L::Japanese, L::English, L::German, L::French, L::SimplifiedChinese})
        SetButtonState(l, false);
    // Has to follow the loop: with no German button assigned, German marks the English one, and
    // clearing English afterwards would undo it.
    SetButtonState(current, true);
}

void LanguageMenu::OnLanguageSelect(L language) {
    LocalData* local = GameData::CurrentLocalData();
    if (!local || language == local->Language) return;
    SetButtonState(local->Language, false);
    SetButtonState(language, true);
    // Stored before the reloads below, so that they run under the new language.
    local->Language = language;
    if (TableManager* tables = TableManager::Instance()) tables->Reload();
    // The texts read the tables, so this waits until those are reloaded.
    ResetUITextMessages();
    ReloadLoadedVoices();
    if (PlayerSettings* settings = PlayerSettings::Instance()) settings->Save(true);
}

// Every tagged table text reads its row again: the in-game messages, and
// the menu texts and temple names too, which a player expects to change with the language.
void LanguageMenu::ResetUITextMessages() {
    for (SceneObject* o : World::Current().FindObjectsWithTag(TagDefine::UI_MESSAGE_TEXT)) {
        if (auto* t = o->GetComponent<UIMessageText>()) t->ReloadMessage();
        if (auto* t = o->GetComponent<UIMainMenuText>()) t->ReloadMessage();
        if (auto* t = o->GetComponent<UITempleNameText>()) t->ReloadMessage();
    }
}

// The menu's start voices stay loaded for the run; a new language takes them from its own folder.
void LanguageMenu::ReloadLoadedVoices() {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    using V = SoundManager::VoiceType;
    for (V v : {V::StartGame0_0, V::StartGame0_1, V::StartGame0_2, V::StartGame1_0, V::StartGame1_1,
                V::StartGame1_2}) {
        // A voice that is not loaded has no old clip to replace, so it is left unloaded.
        if (!sound->IsVoiceLoaded(v)) continue;
        sound->RemoveVoice(v);
        // The clip is named by the enumerator's number written as text.
        sound->LoadVoice(std::to_string(static_cast<int>(v)), v);
    }
}

} // namespace game
