#pragma once
// Puts a table entry into the UI text of its object and shows it again after a language change
// (ReloadMessage). On a device whose system language is Chinese the characters get extra spacing
// and the outline is switched off: the dense glyphs read better that way.
#include "engine/ui/Text.h"
#include "game/foundation/Engine.h"
#include "game/foundation/GameDefine.h"
#include "game/persistence/GameLanguage.h"

#include <string>

namespace game {

template <class EnumType> class UIBaseTableText : public Component {
public:
    static constexpr float CHINESE_LETTER_SPACING = 15;

    EnumType m_messageType{}; // scene-configured

    virtual void ReloadMessage() { SetupMessage(m_messageType); }
    virtual void SetupMessage(EnumType type) {
        m_messageType = type;
        if (engine::Text* t = m_text.Get()) t->SetText(GetText());
    }
    virtual std::string GetText() = 0;
    virtual std::string GetText(int index) = 0;

    engine::Text* TextComponent() const { return m_text.Get(); }

protected:
    void Start() override {
        m_text = this->gameObject().template GetComponent<engine::Text>();
        if (GameLanguage::GetDeviceLanguage() == GameDefine::Languages::SimplifiedChinese) {
            this->gameObject().template AddComponent<engine::LetterSpacing>(CHINESE_LETTER_SPACING);
            if (auto* outline = this->gameObject().template GetComponent<engine::Outline>()) outline->SetEnabled(false);
        }
        SetupMessage(m_messageType);
    }

    Ref<engine::Text> m_text;
};

} // namespace game
