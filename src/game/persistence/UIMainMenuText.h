#pragma once
// A main-menu text (only in scenes where the menu texts are loaded).
#include "game/persistence/TableManager.h"
#include "game/persistence/UIBaseTableText.h"

namespace game {

class UIMainMenuText : public UIBaseTableText<MenuTextTable::MessageType> {
public:
    std::string GetText() override { return GetText(static_cast<int>(m_messageType)); }
    std::string GetText(int index) override { return Table().GetMessage(index); }

private:
    static MenuTextTable& Table() {
        MenuTextTable* t = TableManager::Instance()->MenuTextTable();
        if (!t) throw std::logic_error("the menu texts are not loaded (a main-menu text outside the menus)");
        return *t;
    }
};

} // namespace game
