#pragma once
// The name of a temple (a level-select page), by temple number.
#include "game/persistence/TableManager.h"
#include "game/persistence/UIBaseTableText.h"

#include <stdexcept>

namespace game {

class UITempleNameText : public UIBaseTableText<int32_t> {
public:
    std::string GetText() override { return GetText(m_messageType); }
    std::string GetText(int index) override {
        TempleNameTable* t = TableManager::Instance()->TempleNameTable();
        if (!t) throw std::logic_error("the temple names are not loaded (a temple name outside the menus)");
        return t->GetName(index);
    }
};

} // namespace game
