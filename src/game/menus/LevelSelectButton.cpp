/*
 * Fills in a level button and sorts taps from page drags. Setup has to run before Start, which
 * draws the icons and texts from the values Setup stored. The level is first a number within the
 * page, counted from 1, and becomes the overall level number in SetupText. Drag events go on to
 * the scroll view above the button and the snapping control beside it, and OnEndDrag turns a drag
 * with little movement into a click.
 */
#include "game/menus/LevelSelectButton.h"

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TransformExtension.h"
#include "game/menus/HorizontalScrollSnap.h"
#include "game/menus/LevelButtonManager.h"
#include "game/menus/ExclusiveWindow.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SoundManager.h"

#include <string>

namespace game {

void LevelSelectButton::Setup(int levelIndex, SceneObject* windowParent, LevelButtonManager* manager) {
    m_level = levelIndex;
    m_windowParent = windowParent;
    m_manager = manager;
}

void LevelSelectButton::Start() {
    m_text = gameObject().GetComponent<engine::Text>();
    // The icons come first: they look the level up by its number within the page, which SetupText
    // then replaces with the overall number.
    SetupIcons();
    SetupText();
    m_scrollRect = gameObject().GetComponentInParent<engine::ScrollRect>();
    if (m_scrollRect) m_scrollSnap = m_scrollRect->gameObject().GetComponent<HorizontalScrollSnap>();
}

void LevelSelectButton::SetupIcons() {
    if (m_level == 0) {
        for (const Ref<engine::Image>& icon : m_modeIcons)
            if (icon) icon->gameObject().SetActive(false);
        return;
    }
    GameData* data = GameData::Instance();
    ScoreData* record = data && m_manager ? data->GetScoreData(m_manager->PageNumber()) : nullptr;
    // A completed mode keeps the picture set in the scene; the others get theirs from m_itemIcons.
    // Without a score record every mode counts as not completed.
    for (size_t k = 0; k < m_modeIcons.size(); ++k) {
        const bool done =
            record && record->IsCompleted(static_cast<GameDefine::GameMode>(k), m_level - 1);
        if (done || k >= m_itemIcons.size() || !m_modeIcons[k]) continue;
        m_modeIcons[k]->sprite = m_itemIcons[k];
    }
}

void LevelSelectButton::SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void LevelSelectButton::SetupText() {
    if (m_level != 0) {
        // Adds the page's offset in place, so this must run once per button; a second call would
        // add it again. ReloadMessage exists to redraw the name without touching the number.
        if (m_manager) m_level += m_manager->IndexToAdd();
        gameObject().SetName("Level" + std::to_string(m_level)); // the stable name scripts press
        SetText(m_nameText.Get(), CreateLevelText(m_level, m_messageType));
        SetupViewNumber(getViewNumberByLevel(m_level));
    } else {
        SetText(m_nameText.Get(), GetText());
    }
}

void LevelSelectButton::ReloadMessage() {
    SetText(m_nameText.Get(),
            m_level != 0 ? CreateLevelText(m_level, m_messageType) : GetText());
}

void LevelSelectButton::SetupViewNumber(int viewNumber) {
    SetText(m_viewCountText.Get(), std::to_string(viewNumber));
}

// The number stands between two neighbouring table rows, messageType for the text before it and
// the next row for the text after it.
std::string LevelSelectButton::CreateLevelText(int level, MenuTextTable::MessageType messageType) {
    MenuTextTable* t = TableManager::Instance()->MenuTextTable();
    if (!t) throw std::logic_error("the menu texts are not loaded (a level text outside the menus)");
    const int row = static_cast<int>(messageType);
    return t->GetMessage(row) + std::to_string(level) + t->GetMessage(row + 1);
}

int LevelSelectButton::getViewNumberByLevel(int level) {
    if (level <= 4) return 4;
    if (level <= 20) return 7;
    return 14;
}

void LevelSelectButton::OnClick() {
    if (!m_canClick) return;
    if (ExclusiveWindow::IsOneOpen()) {
        Log::Info("Mode window already exists!");
        return;
    }
    if (LocalData* l = GameData::CurrentLocalData()) l->SelectedLevel = m_level;
    if (SceneObject* window = World::Current().Instantiate(
            m_windowTemplate, m_windowParent ? &m_windowParent->transform() : nullptr)) {
        TransformExtension::ResetLocal(window->transform());
        window->transform().SetAsFirstSibling();
    }
    SoundManager::OnButtonClick();
}

template <class F> void LevelSelectButton::Forward(F&& f) {
    if (engine::ScrollRect* s = m_scrollRect.Get()) f(*s);
    if (HorizontalScrollSnap* s = m_scrollSnap.Get()) f(*s);
}

// Compares this event's delta with the one at the start of the drag, as a squared length. From (1,
// 0) to (2, 1) gives 2, below 2.5, and still counts as a tap; from (1, 0) to (3, 0) gives 4 and
// does not. The answer is worked out afresh at each event, so the last one decides.
void LevelSelectButton::UpdateDragInfo(const engine::PointerEventData& e) {
    const Vec2 d = e.delta - m_dragStartDelta;
    m_dragDistance = d.x * d.x + d.y * d.y;
    m_canClick = m_dragDistance < MIN_DRAG_DISTANCE_TO_SCROLL;
}

void LevelSelectButton::OnBeginDrag(engine::PointerEventData& e) {
    // While the pages are already being dragged, a new drag is not taken up: m_isDragged stays
    // false on an idle button, and its later drag events are ignored.
    if (m_scrollSnap && m_scrollSnap->IsBeingDragged()) return;
    m_canClick = true;
    m_isDragged = true;
    m_dragStartDelta = e.delta;
    Forward([&](auto& h) { h.OnBeginDrag(e); });
}

void LevelSelectButton::OnDrag(engine::PointerEventData& e) {
    if (!m_isDragged) return;
    UpdateDragInfo(e);
    Forward([&](auto& h) { h.OnDrag(e); });
}

void LevelSelectButton::OnEndDrag(engine::PointerEventData& e) {
    if (!m_isDragged) return;
    UpdateDragInfo(e);
    // The click is tried before m_canClick is set back to true, since OnClick tests that flag. The
    // end of the drag is forwarded even after a click, so the scroll controls that saw it begin
    // also see it finish.
    if (m_canClick) OnClick();
    m_canClick = true;
    m_isDragged = false;
    Forward([&](auto& h) { h.OnEndDrag(e); });
}

} // namespace game
