#pragma once
// The chosen level's name ("Level 12"), shown once (mode window, loading scene).
#include "game/foundation/LocalData.h"
#include "game/menus/LevelSelectButton.h"
#include "game/persistence/GameData.h"

namespace game {

class UILevelTitleText : public UIMainMenuText {
protected:
    void Start() override {
        m_text = gameObject().GetComponent<engine::Text>();
        LocalData* local = GameData::CurrentLocalData();
        if (m_text && local)
            m_text->SetText(LevelSelectButton::CreateLevelText(local->SelectedLevel, m_messageType));
        World::Current().Destroy(this);
    }
};

} // namespace game
