/*
 * Turns the configured message type into a row number and looks that row up in the message table
 * at each call.
 */
#pragma once
// An in-game message text.
#include "game/persistence/TableManager.h"
#include "game/persistence/UIBaseTableText.h"

namespace game {

class UIMessageText : public UIBaseTableText<MessageDataTable::MessageType> {
public:
    std::string GetText() override { return GetText(static_cast<int>(m_messageType)); }
    std::string GetText(int index) override { return TableManager::Instance()->MessageTable().GetMessage(index); }
};

} // namespace game
