/*
 * Stores the chosen check mode and writes the labels again whenever the message table path changes
 * with the language.
 */
#include "game/walk/CheckChoice.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"
#include "game/persistence/GameLanguage.h"
#include "game/persistence/PlayerSettings.h"
#include "game/walk/WalkTextTable.h"

namespace game {

namespace {
void SetLabel(engine::Button* button, WalkTextTable::Row row) {
    if (!button) return;
    if (auto* text = button->gameObject().GetComponentInChildren<engine::Text>()) text->SetText(WalkTextTable::Text(row));
}
} // namespace

void CheckChoice::Choose(CheckMode check) {
    // Without PlayerSettings the choice goes into the local data alone, and nothing is saved here.
    if (PlayerSettings* settings = PlayerSettings::Instance()) {
        settings->SetCheck(check);
        settings->Save();
    } else if (LocalData* local = GameData::CurrentLocalData()) {
        local->Check = check;
    }
}

void CheckChoice::Update() {
    const std::string language = GameLanguage::GetMessageTablePath();
    // Checked every frame, but the texts are set only on a change. m_language starts empty, so the
    // first non-empty path writes them.
    if (language == m_language) return;
    m_language = language;
    if (m_label) m_label->SetText(WalkTextTable::Text(WalkTextTable::Row::CheckRoute));
    SetLabel(m_tell.Get(), WalkTextTable::Row::CheckTell);
    SetLabel(m_walk.Get(), WalkTextTable::Row::CheckWalk);
}

} // namespace game
