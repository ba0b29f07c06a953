/*
 * Cross-fades the menu picture in two layers. ChangeBackgroundToIndex lays a transparent second
 * image over the main one and starts the wait and the tween; Update lets the wait run out before
 * it advances the tween. OnFadeEnd hands the new picture to the main image and drops the second
 * one.
 */
#include "game/menus/MainMenuBackground.h"

#include "game/foundation/ColorDefine.h"
#include "game/foundation/TransformExtension.h"
#include "game/foundation/Utility.h"

namespace game {

MainMenuBackground::SpriteRef MainMenuBackground::GetSprite(int index) const {
    // With a single picture any index gives that picture, and with none the result is null.
    if (m_backgroundImages.size() < 2)
        return m_backgroundImages.empty() ? nullptr : m_backgroundImages.front();
    return Utility::PickMenuSprite(m_backgroundImages, index);
}

void MainMenuBackground::Start() {
    m_image = gameObject().GetComponent<engine::Image>();
    if (m_image) m_image->sprite = GetSprite(m_currentIndex);
    m_timer = Timer(0);
}

void MainMenuBackground::ChangeBackgroundToIndex(int newIndex, float duration, float waitDuration) {
    if (!m_secondaryImage) {
        if (SceneObject* o = World::Current().Instantiate(m_imageTemplate, &transform())) {
            TransformExtension::ResetLocal(o->transform());
            m_secondaryImage = o->GetComponent<engine::Image>();
        }
    } else if (m_image) {
        // A second image still present means a fade is under way. The main image jumps to the
        // picture that fade was heading for, so this must happen before m_currentIndex takes the
        // new index.
        m_image->sprite = GetSprite(m_currentIndex);
    }
    if (engine::Image* incoming = m_secondaryImage.Get()) {
        incoming->sprite = GetSprite(newIndex);
        incoming->color = ColorDefine::TRANSPARENT_WHITE;
    }
    m_alphaTweener.Start(0.0f, 1.0f, duration, [this] { OnFadeEnd(); });
    m_currentIndex = newIndex;
    m_timer = Timer(waitDuration);
}

void MainMenuBackground::ApplyColours() {
    const float a = m_alphaTweener.CurrentValue;
    if (m_secondaryImage) m_secondaryImage->color = {1, 1, 1, a};
    if (m_image) m_image->color = {1, 1, 1, 1 - a};
}

void MainMenuBackground::Update() {
    m_timer.Update(gameObject().GetWorld().GetTime().deltaTime);
    if (!m_timer.IsTimeUp() || !m_alphaTweener.IsActive) return;
    m_alphaTweener.Update(gameObject().GetWorld().GetTime().deltaTime);
    // On the step that ends the fade, OnFadeEnd has already made the main image opaque; applying
    // the final alpha of 1 here would turn it transparent again.
    if (m_alphaTweener.IsActive) ApplyColours();
}

void MainMenuBackground::OnFadeEnd() {
    ApplyColours();
    if (m_image) {
        m_image->sprite = GetSprite(m_currentIndex);
        m_image->color = ColorDefine::WHITE;
    }
    if (m_secondaryImage) World::Current().Destroy(&m_secondaryImage->gameObject());
    // Cleared by hand because the next page change takes a set reference as a fade in progress and
    // would reuse the image being destroyed.
    m_secondaryImage = nullptr;
}

void MainMenuBackground::SetImageByIndex(int index) {
    m_currentIndex = index;
    if (m_image) m_image->sprite = GetSprite(index);
}

} // namespace game
