/*
 * Compares the current message table path with the one last shown and rewrites the object's text
 * only when they differ.
 */
#include "game/walk/WalkTableText.h"

#include "engine/ui/Text.h"
#include "game/persistence/GameLanguage.h"

namespace game {

void WalkTableText::Update() {
    const std::string language = GameLanguage::GetMessageTablePath();
    if (language == m_language) return;
    m_language = language;
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->SetText(WalkTextTable::Text(m_row) + m_suffix);
}

} // namespace game
