#pragma once
// The picture-in-picture of the 3D adventurer's camera: fades in during the countdown, grows to fill
// as much of its parent as its shape allows when the player answers yes, and fades out at the end.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Tweener.h"

namespace game {

class UIAdventurerCameraImage : public Component {
public:
    UIAdventurerCameraImage();

    bool IsScaling() const { return m_scaleTweener.IsActive || m_positionTweener.IsActive; }
    bool IsFading() const { return m_colourTweener.IsActive; }

    void StartEntry(float duration);
    // Back to the colour it started from, over the entry's own duration.
    void FadeOut(float duration);
    void ScaleUp(float duration);
    void ScaleDown(float duration);
    void OnEnterEnd() {}

protected:
    void Awake() override;
    void Update() override;

private:
    void ApplyPlacement();
    void JumpIfInstant();

    Ref<engine::RawImage> m_image;
    Tweener<Color> m_colourTweener;
    Tweener<Vec2> m_scaleTweener;
    Tweener<Vec2> m_positionTweener;
    Ref<engine::RectTransform> m_transform;
    Vec2 m_startSize{0, 0};
};

} // namespace game
