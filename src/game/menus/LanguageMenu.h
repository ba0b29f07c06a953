#pragma once
// The language menu: one button per text language, each named in its own script; the current one
// is drawn in its button's disabled colour. Choosing another reloads the text tables, every tagged
// table text on screen, the menu's voices (their folder follows the language), and keeps the choice
// in the settings file.
#include "game/foundation/Engine.h"
#include "game/foundation/GameDefine.h"

namespace engine {
class Button;
}

namespace game {

class LanguageMenu : public Component {
public:
    // Scene-configured.
    Ref<engine::Button> m_buttonJp, m_buttonEg, m_buttonGe, m_buttonFr, m_buttonCn;

    void OnLanguageSelect(GameDefine::Languages language);
    void SetupInitialState();
    void SetButtonState(GameDefine::Languages language, bool isOn);
    engine::Button* GetButton(GameDefine::Languages language) const;
    static void ResetUITextMessages();

protected:
    void Start() override { SetupInitialState(); }

private:
    static void ReloadLoadedVoices();
};

class LanguageOptionButton : public Component {
public:
    // Scene-configured.
    GameDefine::Languages m_language = GameDefine::Languages::English;
    Ref<LanguageMenu> m_languageMenu;

    void OnClick() {
        if (m_languageMenu) m_languageMenu->OnLanguageSelect(m_language);
    }
};

} // namespace game
