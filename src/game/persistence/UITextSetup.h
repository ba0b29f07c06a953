#pragma once
// Fills its text once with consecutive message rows, each followed by a line feed, then removes
// itself (the text stays).
#include "game/persistence/TableManager.h"
#include "game/persistence/UIBaseTableText.h"

namespace game {

class UITextSetup : public UIBaseTableText<MessageDataTable::MessageType> {
public:
    int32_t m_numberOfText = 1; // scene-configured

    std::string GetText() override { return {}; }
    std::string GetText(int) override { return {}; }
    void SetupMessage(MessageDataTable::MessageType) override {
        engine::Text* t = m_text.Get();
        std::string s;
        const int first = static_cast<int>(m_messageType);
        for (int row = first; row < first + m_numberOfText; ++row)
            s += TableManager::Instance()->MessageTable().GetMessage(row) + "\n";
        if (t) t->SetText(s);
        gameObject().GetWorld().Destroy(this);
    }
};

} // namespace game
