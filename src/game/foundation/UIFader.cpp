/*
 * Runs a screen colour fade as one tween, which Update advances while it is active and whose value
 * reaches the image through the virtual SetColour. StartFade and both StartReverseFade overloads
 * load the tween and then call OnFade, which in UIFader paints the starting colour at once instead
 * of a frame later. When m_isFadeOnStart is set, Update first counts the waiting frames and then
 * launches the fade from black itself. IFader leaves the painting hooks empty, and UIFader fills
 * them in.
 */
#include "game/foundation/UIFader.h"

#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/Utility.h"

namespace game {

// Every fade passes here, so the player's calmer motion shortens them all in this one place.
void IFader::StartFade(const Color& start, const Color& end, float duration, Tweener<Color>::TweenEndFunc onTweenEndFunc) {
    duration = LocalData::CurrentAccessibility().FadeSeconds(duration);
    m_colourTweener.Start(start, end, duration, TweenType::Liner, std::move(onTweenEndFunc));
    OnFade();
}

void IFader::StartReverseFade(Tweener<Color>::TweenEndFunc onTweenEndFunc) {
    m_colourTweener.SetDuration(LocalData::CurrentAccessibility().FadeSeconds(m_colourTweener.Duration()));
    m_colourTweener.StartReverse(std::move(onTweenEndFunc));
    OnFade();
}

void IFader::StartReverseFade(float duration, Tweener<Color>::TweenEndFunc onTweenEndFunc) {
    m_colourTweener.SetDuration(LocalData::CurrentAccessibility().FadeSeconds(duration));
    m_colourTweener.StartReverse(std::move(onTweenEndFunc));
    OnFade();
}

void IFader::SkipToEnd() {
    // A step as long as the whole fade reaches the end from wherever the tween stands.
    m_colourTweener.Update(m_colourTweener.Duration());
    UpdateColour();
}

void IFader::FadeToScene(const Color& from, float duration, std::function<void()> sceneChange) {
    // OnStartFadeEnd leaves the object inactive, so it is switched on again before it has to fade.
    gameObject().SetActive(true);
    if (auto* keys = gameObject().GetComponent<engine::FocusScope>()) keys->SetEnabled(true);
    StartFade(from, ColorDefine::BLACK, duration, std::move(sceneChange));
}

void IFader::OnStartFadeEnd() {
    // Hidden before the event is raised, so a listener that shows the fader again is not undone.
    gameObject().SetActive(false);
    m_onStartFadeEnd.Invoke();
}

void IFader::Update() {
    if (m_isFadeOnStart) {
        // With m_waitFrameOnStart at 2, two updates only count and the third starts the fade; at 0
        // the first update starts it.
        if (m_frameCount < m_waitFrameOnStart) {
            ++m_frameCount;
            return;
        }
        m_isFadeOnStart = false;
        StartFade(ColorDefine::BLACK, ColorDefine::TRANSPARENT_BLACK, GameDefine::FADE_DURATION, [this] { OnStartFadeEnd(); });
        return;
    }
    if (m_colourTweener.IsActive) {
        m_colourTweener.Update(gameObject().GetWorld().GetTime().deltaTime);
        UpdateColour();
    }
}

engine::Image* UIFader::TargetImage() {
    // Taken when the component starts; a fade started before that takes it at once.
    if (!m_imageTaken) {
        m_image = gameObject().GetComponent<engine::Image>();
        // Set even when no image was found, so the search runs once and not at each repaint.
        m_imageTaken = true;
    }
    return m_image.Get();
}

void UIFader::Start() { TargetImage(); }

Color UIFader::CurrentColour() const {
    if (engine::Image* img = m_image.Get()) return img->color;
    return m_colourTweener.CurrentValue;
}

void UIFader::OnFade() { SetColour(m_colourTweener.StartValue()); }
void UIFader::UpdateColour() { SetColour(m_colourTweener.CurrentValue); }

void UIFader::SetColour(const Color& colour) {
    if (engine::Image* img = TargetImage()) img->color = colour;
}

void UIFader::DestroySelf() { gameObject().GetWorld().Destroy(&gameObject()); }

IFader* IFader::Find() { return Utility::FindByTag<IFader>(TagDefine::FADER); }
UIFader* UIFader::Find() { return Utility::FindByTag<UIFader>(TagDefine::FADER); }

} // namespace game
