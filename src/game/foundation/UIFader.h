#pragma once
// Full-screen colour fades. IFader runs a colour tween and the start-of-scene fade from black;
// UIFader shows the colour on the UI image of its object (Fader, on a mesh's material, lives with
// the renderer's types in Fader.h).
#include "game/foundation/ColorDefine.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Tweener.h"

namespace engine {
class Image;
}

namespace game {

class IFader : public Component {
public:
    IFader() : m_colourTweener(MakeColourTweener()) {}

    static constexpr float START_FADE_DURATION = 0.65f;

    // Scene-configured.
    float m_fadeDuration = 0.65f;
    bool m_isFadeOnStart = true;
    Event<> m_onStartFadeEnd;
    int32_t m_waitFrameOnStart = 0;

    bool IsFading() const { return m_colourTweener.IsActive; }
    float RemainingTime() const { return m_colourTweener.RemainingTime(); }
    virtual Color CurrentColour() const { return m_colourTweener.CurrentValue; }

    void StartFade(const Color& start, const Color& end) { StartFade(start, end, m_fadeDuration, nullptr); }
    void StartFade(const Color& start, const Color& end, float duration, Tweener<Color>::TweenEndFunc onTweenEndFunc);
    void StartReverseFade(Tweener<Color>::TweenEndFunc onTweenEndFunc);
    void StartReverseFade(float duration, Tweener<Color>::TweenEndFunc onTweenEndFunc);
    // Finishes an active fade at once (running its end callback), then shows the colour.
    void SkipToEnd();
    // Fades to black and then makes the scene change a caller chose. From here on the change is the
    // fader's: made of values, it happens even if whatever chose it (a button in a window) is gone
    // by the end of the fade. Meanwhile the fader's focus scope, where the scene gives it one, takes
    // the keys: the back key cannot close the window under the fade.
    void FadeToScene(const Color& from, float duration, std::function<void()> sceneChange);

    virtual void OnFade() {}
    virtual void UpdateColour() {}
    virtual void OnStartFadeEnd();
    virtual void SetColour(const Color&) {}

    const Tweener<Color>& ColourTweener() const { return m_colourTweener; }
    int32_t FrameCount() const { return m_frameCount; }

protected:
    void Update() override;

    Tweener<Color> m_colourTweener;
    int32_t m_frameCount = 0;
};

class UIFader : public IFader {
public:
    Color CurrentColour() const override;
    void OnFade() override;
    void UpdateColour() override;
    void SetColour(const Color& colour) override;
    // Destroys the fader's own object (for a scene-configured event).
    void DestroySelf();

protected:
    void Start() override;

private:
    engine::Image* TargetImage();
    Ref<engine::Image> m_image;
    bool m_imageTaken = false;
};

} // namespace game
