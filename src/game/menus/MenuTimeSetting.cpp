/*
 * Steps an arrow over a list of durations and stores the choice on OK. Start sets the list's
 * count, computes the arrow's stops and finds the stored duration before it draws arrow and text,
 * which both depend on the index. OnNext and OnBack change the index and redraw; the play settings
 * are written in OnSelectOk alone.
 */
#include "game/menus/MenuTimeSetting.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PlayerSettings.h"

namespace game {

void MenuTimeSetting::Start() {
    m_listPos = ListPosition();
    m_listPos.SetCount(static_cast<int32_t>(m_durationList.size()));
    SetupPoints();
    FindCurrentIndex();
    SetArrowPositionFromIndex();
    SetTimeText();
}

// Spreads the stops evenly from the bar's left end to its right, taking its local x as the middle.
// A bar 300 wide at x 0 with four durations gives -150, -50, 50 and 150. Without durations or a
// bar there are no stops, and the arrow stays put.
void MenuTimeSetting::SetupPoints() {
    m_points.clear();
    const int n = static_cast<int>(m_durationList.size());
    if (n == 0 || !m_bar) return;
    const float w = m_bar->Rect().width;
    const float x0 = m_bar->transform().LocalPosition().x;
    // A single duration sits in the middle of the bar.
    for (int i = 0; i < n; ++i)
        m_points.push_back(n == 1 ? x0 : x0 - w / 2 + static_cast<float>(i) * w / static_cast<float>(n - 1));
}

void MenuTimeSetting::FindCurrentIndex() {
    LocalData* local = GameData::CurrentLocalData();
    // The stored float is cut to a whole number for the search. If no entry matches, the selection
    // is left as it was after SetCount.
    const int c = local ? static_cast<int>(local->ConfigViewDuration) : 0;
    for (size_t i = 0; i < m_durationList.size(); ++i)
        if (m_durationList[i] == c) {
            m_listPos.Select(static_cast<int32_t>(i), true);
            return;
        }
}

void MenuTimeSetting::SetArrowPositionFromIndex() {
    if (!m_arrow || m_points.empty()) return;
    Vec3 p = m_arrow->transform().LocalPosition();
    p.x = m_points.at(static_cast<size_t>(m_listPos.Index));
    m_arrow->transform().SetLocalPosition(p);
}

void MenuTimeSetting::SetTimeText() {
    if (!m_timeText || m_durationList.empty()) return;
    m_timeText->SetText(CurrentDuration() == -1 ? m_noLimitText : std::to_string(CurrentDuration()));
}

void MenuTimeSetting::OnNext() {
    // Stops at the last entry instead of wrapping round, as OnBack does at the first.
    if (m_listPos.Index + 1 < m_listPos.Count()) m_listPos.Select(m_listPos.Index + 1, false);
    OnChangeTime();
}

void MenuTimeSetting::OnBack() {
    if (m_listPos.Index > 0) m_listPos.Select(m_listPos.Index - 1, false);
    OnChangeTime();
}

void MenuTimeSetting::OnChangeTime() {
    SetArrowPositionFromIndex();
    SetTimeText();
}

void MenuTimeSetting::OnSelectOk() {
    LocalData* local = GameData::CurrentLocalData();
    if (!local || m_durationList.empty()) return;
    local->ConfigViewDuration = static_cast<float>(CurrentDuration());
    if (PlayerSettings* settings = PlayerSettings::Instance()) settings->Save();
}

} // namespace game
