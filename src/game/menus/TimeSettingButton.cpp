/*
 * Runs a row of duration buttons that act like radio buttons. A click stores the duration, saves
 * the settings and has the parent TimeButtonRoot redraw the row with the clicked button as the
 * selected one.
 */
#include "game/menus/TimeSettingButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PlayerSettings.h"

namespace game {

void TimeSettingButton::Start() {
    m_button = gameObject().GetComponent<engine::Button>();
    SetupText();
    LocalData* local = GameData::CurrentLocalData();
    SetButtonDisplay(local && local->ConfigViewDuration == static_cast<float>(m_duration));
}

void TimeSettingButton::SetupText() {
    auto* text = gameObject().GetComponentInChildren<engine::Text>(true);
    if (!text) return;
    if (m_isUnlimited) {
        text->SetText(m_unlimitedText);
        // Scales the current size in place, so a further call would enlarge the text again; Start
        // makes the one call needed.
        text->fontSize *= m_unlimitedTextScale;
    } else {
        text->SetText(std::to_string(m_duration));
    }
}

void TimeSettingButton::SetButtonDisplay(bool isSelected) {
    // The selected button cannot be pressed again until another one is chosen. Before Start has
    // found the button this does nothing.
    if (m_button) m_button->SetInteractable(!isSelected);
}

void TimeSettingButton::OnClick() {
    if (LocalData* local = GameData::CurrentLocalData())
        local->ConfigViewDuration = m_isUnlimited ? -1.0f : static_cast<float>(m_duration);
    if (PlayerSettings* settings = PlayerSettings::Instance()) settings->Save();
    if (auto* root = gameObject().GetComponentInParent<TimeButtonRoot>()) root->SetupAllButtons(&transform());
}

// Looks at direct children and skips those without a TimeSettingButton. The selection goes by
// object and not by duration, so two buttons with equal durations are never both marked.
void TimeButtonRoot::SetupAllButtons(Transform* selectedButton) {
    for (int i = 0; i < transform().ChildCount(); ++i) {
        Transform* child = transform().GetChild(i);
        if (auto* b = child->gameObject().GetComponent<TimeSettingButton>())
            b->SetButtonDisplay(child == selectedButton);
    }
}

} // namespace game
