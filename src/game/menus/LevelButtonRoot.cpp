/*
 * Builds the strip of level pages at start, then settles it over two updates: the first puts the
 * strip at its start position, the second sets up the scroll view and jumps to the selected
 * level's page. From then on Update only runs the move tween. OnPageChange keeps m_currentPage,
 * and the background, arrows and title that follow it, in step with the scroll view. It reads
 * m_state to tell the set-up's jumps from later page changes.
 */
#include "game/menus/LevelButtonRoot.h"

#include "engine/ui/RectTransform.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TransformExtension.h"
#include "game/foundation/Utility.h"
#include "game/menus/HorizontalScrollSnap.h"
#include "game/menus/MainMenuBackground.h"
#include "game/persistence/GameData.h"
#include "game/persistence/UITempleNameText.h"

#include <algorithm>

namespace game {

void LevelButtonRoot::Start() {
    m_state = States::SetupPosition;
    m_moveTweener = MakeVector3Tweener();
    m_horizontalScroll = gameObject().GetComponentInParent<HorizontalScrollSnap>();
    m_transform = &engine::RectOf(gameObject());
    GameData* data = GameData::Instance();
    // At least one page, so that the width CalculateWidth divides by does not become 0 for want of
    // pages, and the clamp in OnPageChange has a valid range.
    m_pageCount = std::max(1, data ? data->LevelPageCount() : 1);
    m_currentPage = 0;
    CalculateWidth();
    SetupStartPosition();
    CreatePages();
    SetArrowVisibility();
}

// The strip is as wide as its pages. Its pivot sits one page in from its left edge, so that the
// start position (one page width) puts the first page at the left of the view and the pages,
// placed at i × width − start, line up from there.
void LevelButtonRoot::CalculateWidth() {
    m_width = m_pageWidth * static_cast<float>(m_pageCount);
    m_transform->SetPivot({m_pageWidth / m_width, m_transform->Pivot().y});
    m_transform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, m_width);
}

void LevelButtonRoot::SetupStartPosition() {
    const Vec3 p = transform().LocalPosition();
    m_startPosition = {m_pageWidth, p.y, p.z};
}

void LevelButtonRoot::CreatePages() {
    for (int i = 0; i < m_pageCount; ++i) {
        SceneObject* page = World::Current().Instantiate(m_buttonManagerTemplate, &transform());
        if (!page) continue;
        TransformExtension::ResetLocal(page->transform());
        // With pages 800 wide the start is 800, so three pages sit at -800, 0 and 800 within the
        // strip.
        page->transform().SetLocalPosition({static_cast<float>(i) * m_pageWidth - m_startPosition.x, 0, 0});
        if (auto* manager = page->GetComponent<LevelButtonManager>()) {
            manager->SetupReference(m_referenceData);
            manager->SetPageNumber(i);
        }
    }
}

void LevelButtonRoot::SetArrowVisibility() {
    if (m_leftArrow) m_leftArrow->SetActive(m_currentPage > 0);
    if (m_rightArrow) m_rightArrow->SetActive(m_currentPage < m_pageCount - 1);
}

void LevelButtonRoot::SetupScrollRect() {
    if (m_horizontalScroll) m_horizontalScroll->Setup();
}

void LevelButtonRoot::Update() {
    switch (m_state) {
    case States::SetupPosition:
        transform().SetLocalPosition(m_startPosition);
        m_state = States::SetupScroll;
        break;
    case States::SetupScroll:
        SetupScrollRect();
        // The state is still SetupScroll here, so page changes reported during these jumps take
        // the instant branch of OnPageChange.
        ChangeMultiplePages(GetStartPageNumber());
        m_state = States::Max;
        break;
    case States::Max:
        if (m_moveTweener.IsActive) {
            m_moveTweener.Update(gameObject().GetWorld().GetTime().deltaTime);
            transform().SetLocalPosition(m_moveTweener.CurrentValue);
        }
        break;
    }
}

int LevelButtonRoot::GetStartPageNumber() {
    LocalData* l = GameData::CurrentLocalData();
    const int level = l ? l->SelectedLevel : 0;
    // Levels count from 1: with 8 per page, level 8 is on page 0 and level 9 on page 1. Anything
    // below 1 opens the first page.
    return level >= 1 ? (level - 1) / GameDefine::LEVEL_COUNT_PER_PAGE : 0;
}

void LevelButtonRoot::ChangeMultiplePages(int pageNumber) {
    // One step per page, since each jump reports a single page change; NextScreen ignores steps
    // past the last page.
    for (int i = 0; i < pageNumber; ++i)
        if (m_horizontalScroll) m_horizontalScroll->NextScreen(true);
}

std::shared_ptr<engine::UiSprite> LevelButtonRoot::GetBackgroundSprite() const {
    if (m_titleBackgroundsSprites.size() < 2)
        return m_titleBackgroundsSprites.empty() ? nullptr : m_titleBackgroundsSprites.front();
    return Utility::PickMenuSprite(m_titleBackgroundsSprites, m_currentPage);
}

void LevelButtonRoot::OnPageChange() {
    const int direction = m_horizontalScroll ? m_horizontalScroll->Direction() : 0;
    // A slide moves the page by its direction and stops at the ends: page 0 with -1 stays 0.
    const int i = std::clamp(m_currentPage + direction, 0, m_pageCount - 1);
    m_currentPage = i;
    if (m_state == States::Max) {
        if (m_background) m_background->ChangeBackgroundToIndex(i, m_moveDuration, 0);
    } else {
        // An instant jump of the set-up: the direction is 0, so the page advances by one here.
        m_currentPage = i + 1;
        if (m_background) m_background->SetImageByIndex(i + 1);
    }
    // The arrows, title and sprite read m_currentPage, so they wait until the branches above have
    // settled it.
    SetArrowVisibility();
    if (m_titleText) m_titleText->SetupMessage(m_currentPage);
    if (m_titleBackground) m_titleBackground->sprite = GetBackgroundSprite();
}

void LevelButtonRoot::ChangePage(int amountToAdd) {
    OnPageChange();
    // Negated because a later page comes into view when the strip moves left.
    MovePage(-amountToAdd);
}

void LevelButtonRoot::MovePage(int amountToAdd) {
    const Vec3 from = transform().LocalPosition();
    // Only the sign of the amount counts, and 0 counts as positive.
    const float s = amountToAdd < 0 ? -1.0f : 1.0f;
    m_moveTweener.Start(from, from + Vec3(s * m_width, 0, 0), m_moveDuration, TweenType::Ease, nullptr);
}

} // namespace game
