/*
 * Presents the tutorial's rows one after another, each as text with its voice. A row goes through
 * Wait, a fade in, Display and a fade out back to Wait; the one Fade state serves both directions,
 * and m_nextState says where it leads. m_listPos holds the row to present next, and a single timer
 * measures both the pauses and the display time.
 */
#include "game/gameflow/UITutorialSubtitle.h"

#include "engine/ui/Text.h"
#include "game/foundation/ColorDefine.h"
#include "game/persistence/GameLanguage.h"
#include "game/persistence/TableManager.h"
#include "game/persistence/UIBaseTableText.h"

#include <algorithm>

namespace game {

float UITutorialSubtitle::WaitBefore(int index) const {
    // A row without its own pause (a shorter list than the table) waits like the last one given.
    if (m_waitDurations.empty()) return 0;
    // With pauses of 2, 1 and 3 s, index 1 waits 1 s, and index 5 is clamped to 2 and waits 3 s.
    return m_waitDurations[static_cast<size_t>(
        std::clamp(index, 0, static_cast<int>(m_waitDurations.size()) - 1))];
}

void UITutorialSubtitle::Start() {
    // Max matches no case in Update, so nothing runs until the state becomes Wait.
    m_state = States::Max;
    m_timer = Timer(WaitBefore(0));
    TutorialTable* table = TableManager::Instance() ? TableManager::Instance()->TutorialTable() : nullptr;
    m_listPos = ListPosition();
    m_listPos.SetCount(std::max(0, table ? table->Count() : 0));
    m_listPos.Select(0, false);
    m_colourTweener = MakeColourTweener();
    m_currentVoice = SoundManager::VoiceType::Max;
    m_text = gameObject().GetComponent<engine::Text>();
    if (m_text) m_text->color = ColorDefine::TRANSPARENT_WHITE;
    if (GameLanguage::GetDeviceLanguage() == GameDefine::Languages::SimplifiedChinese) {
        gameObject().AddComponent<engine::LetterSpacing>(UIBaseTableText<int>::CHINESE_LETTER_SPACING);
        if (auto* outline = gameObject().GetComponent<engine::Outline>()) outline->SetEnabled(false);
    }
}

void UITutorialSubtitle::Update() {
    switch (m_state) {
    case States::Wait:
        UpdateWait();
        break;
    case States::Fade:
        UpdateFade();
        break;
    case States::Display:
        UpdateDisplay();
        break;
    default:
        break;
    }
}

void UITutorialSubtitle::ApplyColour() {
    if (m_text) m_text->color = m_colourTweener.CurrentValue;
}

void UITutorialSubtitle::UpdateWait() {
    m_timer.Update(gameObject().GetWorld().GetTime().deltaTime);
    if (!m_timer.IsTimeUp()) return;
    // The text changes while it is still fully transparent, so the swap is not seen.
    SetupNextText();
    m_timer.SetDuration(m_fadeDuration, true);
    m_colourTweener.Start(ColorDefine::TRANSPARENT_WHITE, ColorDefine::WHITE, m_fadeDuration);
    ApplyColour();
    m_state = States::Fade;
    m_nextState = States::Display;
}

void UITutorialSubtitle::SetupNextText() {
    const int i = m_listPos.Index;
    TutorialTable* table = TableManager::Instance() ? TableManager::Instance()->TutorialTable() : nullptr;
    if (m_text && table && i < table->Count()) m_text->SetText(table->GetMessage(i));
    // The voice is found by offset: row 2 plays TutorialLookAround + 2, so the enumerators from
    // there on must keep the order of the table's rows.
    m_currentVoice = static_cast<SoundManager::VoiceType>(
        static_cast<int>(SoundManager::VoiceType::TutorialLookAround) + i);
    if (SoundManager* s = SoundManager::Instance()) s->PlayVoice(m_currentVoice);
    m_listPos.Select(i + 1, i >= m_listPos.Count() - 1);
}

void UITutorialSubtitle::UpdateFade() {
    m_colourTweener.Update(gameObject().GetWorld().GetTime().deltaTime);
    ApplyColour();
    if (m_colourTweener.IsActive) return;
    // A fade to Wait needs no duration here: UpdateDisplay has already set the pause, and the
    // timer stands still during a fade.
    if (m_nextState == States::Display) m_timer.SetDuration(m_displayDuration, true);
    m_state = m_nextState;
}

void UITutorialSubtitle::UpdateDisplay() {
    m_timer.Update(gameObject().GetWorld().GetTime().deltaTime);
    SoundManager* s = SoundManager::Instance();
    // The line stays up for the display time or until its voice ends, whichever is later.
    if (!m_timer.IsTimeUp() || (s && s->IsPlayingVoice(m_currentVoice))) return;
    m_colourTweener.Start(ColorDefine::WHITE, ColorDefine::TRANSPARENT_WHITE, m_fadeDuration);
    ApplyColour();
    // SetupNextText has already moved m_listPos on, so this is the pause before the coming row,
    // not the one just shown.
    m_timer.SetDuration(WaitBefore(m_listPos.Index), true);
    m_state = States::Fade;
    m_nextState = States::Wait;
}

} // namespace game
