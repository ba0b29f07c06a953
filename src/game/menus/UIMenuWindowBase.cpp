/*
 * Fades a window's background to transparent, then runs what follows the close. Close starts the
 * tween from the image's present colour, Update advances it and copies its value to the image, and
 * the tween's end runs OnCloseEnd, then the m_onCloseEnd listeners. The tips window uses that step
 * to return a borrowed button.
 */
#include "game/menus/UIMenuWindowBase.h"

#include "game/persistence/GameData.h"

namespace game {

// The tween is made with the window, so a close pressed before the window's first frame still runs.
void UIMenuWindowBase::Start() {
    if (!m_image) m_image = gameObject().GetComponent<engine::Image>();
}

void UIMenuWindowBase::Update() {
    if (!m_colourTweener.IsActive) return;
    m_colourTweener.Update(gameObject().GetWorld().GetTime().deltaTime);
    if (m_image) m_image->color = m_colourTweener.CurrentValue;
}

void UIMenuWindowBase::Close() {
    if (m_colourTweener.IsActive) return; // one close at a time
    if (!m_image) m_image = gameObject().GetComponent<engine::Image>();
    const Color from = m_image ? m_image->color : Color{1, 1, 1, 1};
    // OnCloseEnd comes first, so a borrowed button has left the window before a listener can
    // remove the window with its children.
    auto end = [this] {
        OnCloseEnd();
        m_onCloseEnd.Invoke();
    };
    m_colourTweener.Start(from, {from.r, from.g, from.b, 0}, m_closeDuration, end);
    if (m_closeDuration <= 0) end();
}

void FirstTimeTipsWindow::Borrow(SceneObject& button) {
    Transform* home = button.transform().Parent();
    m_borrowed = &button;
    m_borrowedHome = home ? &home->gameObject() : nullptr;
    button.transform().SetParent(&transform(), true);
}

void FirstTimeTipsWindow::OnCloseEnd() {
    if (m_borrowed && m_borrowedHome) m_borrowed->transform().SetParent(&m_borrowedHome->transform(), true);
}

void FirstTimeTipsWindow::OnDestroy() {
    GameData* data = GameData::Instance();
    if (!data || !data->SystemData()) return;
    data->SystemData()->EnableFirstTimeFlag();
    data->SaveSystemData();
}

} // namespace game
