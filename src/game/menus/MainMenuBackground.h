/*
 * Holds the picture list, the current index and the state of one fade. The relative moves all end
 * in ChangeBackgroundToIndex, while SetImageByIndex swaps the picture without a fade.
 */
#pragma once
// The main menu's full-screen picture: a page change cross-fades to the picture of the new page
// through a second image laid over it, after an optional wait.
#include "engine/ui/Image.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Timer.h"
#include "game/foundation/Tweener.h"

#include <memory>
#include <vector>

namespace game {

class MainMenuBackground : public Component {
public:
    enum class SpriteTypes : int32_t { Odd = 0, Even = 1, Editor = 2 };
    using SpriteRef = std::shared_ptr<engine::UiSprite>;

    // Scene-configured.
    std::vector<SpriteRef> m_backgroundImages;
    Prefab m_imageTemplate;
    float m_waitDuration = 0;
    float m_fadeDuration = 1;

    void ChangeBackgroundToIndex(int newIndex, float duration, float waitDuration);
    // Moves relative to the index last asked for, even in mid-fade: two calls with 1 from index 0
    // lead to index 2. The index is not clamped here.
    void ChangeBackground(int move, float duration, float waitDuration) {
        ChangeBackgroundToIndex(m_currentIndex + move, duration, waitDuration);
    }
    void MoveNext() { ChangeBackgroundToIndex(m_currentIndex + 1, m_fadeDuration, m_waitDuration); }
    void MoveBack() { ChangeBackgroundToIndex(m_currentIndex - 1, m_fadeDuration, m_waitDuration); }
    // Also works before Start: the index is kept, and Start then takes its picture from it.
    void SetImageByIndex(int index);
    SpriteRef GetSprite(int index) const;
    // A plain range test against the list; GetSprite does not use it, and accepts any index when
    // there is a single picture.
    bool IsInvalidIndex(int index) const {
        return index < 0 || index >= static_cast<int>(m_backgroundImages.size());
    }

    int CurrentIndex() const { return m_currentIndex; }
    engine::Image* MainImage() const { return m_image.Get(); }
    engine::Image* SecondaryImage() const { return m_secondaryImage.Get(); }
    // Already true during the wait, as the tween is started together with the timer.
    bool IsFading() const { return m_alphaTweener.IsActive; }

protected:
    void Start() override;
    void Update() override;

private:
    void ApplyColours();
    void OnFadeEnd();
    Ref<engine::Image> m_image;
    Ref<engine::Image> m_secondaryImage;
    Tweener<float> m_alphaTweener = MakeFloatTweener();
    Timer m_timer;
    int32_t m_currentIndex = 0;
};

} // namespace game
