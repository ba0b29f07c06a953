/*
 * Runs three tweens on one picture: colour for the fades, and size and position as a pair for
 * growing and shrinking. StartEntry and ScaleUp set them going, and Update advances the active
 * ones and writes their values to the image or the transform. FadeOut and ScaleDown reverse the
 * last StartEntry or ScaleUp, so they need that call first and ignore their own duration.
 */
#include "game/gameflow/UIAdventurerCameraImage.h"

#include "game/foundation/ColorDefine.h"
#include "game/foundation/LocalData.h"

namespace game {

UIAdventurerCameraImage::UIAdventurerCameraImage()
    : m_colourTweener(MakeColourTweener()), m_scaleTweener(MakeVector2Tweener()), m_positionTweener(MakeVector2Tweener()) {}

void UIAdventurerCameraImage::Awake() {
    m_image = gameObject().GetComponent<engine::RawImage>();
    m_transform = &engine::RectOf(gameObject());
    m_startSize = m_transform->SizeDelta();
}

void UIAdventurerCameraImage::Update() {
    const float dt = World::Current().GetTime().deltaTime;
    if (m_colourTweener.IsActive) {
        // The value is written after the step without testing IsActive again, so the tween's last
        // value still reaches the image.
        m_colourTweener.Update(dt);
        if (m_image) m_image->color = m_colourTweener.CurrentValue;
    }
    if (IsScaling()) {
        m_scaleTweener.Update(dt);
        m_positionTweener.Update(dt);
        ApplyPlacement();
    }
}

void UIAdventurerCameraImage::ApplyPlacement() {
    const Vec2 p = m_positionTweener.CurrentValue;
    transform().SetLocalPosition({p.x, p.y, 0});
    m_transform->SetSizeDelta(m_scaleTweener.CurrentValue);
}

void UIAdventurerCameraImage::StartEntry(float duration) {
    const Color from = m_image ? m_image->color : ColorDefine::TRANSPARENT_WHITE;
    m_colourTweener.Start(from, ColorDefine::WHITE, LocalData::CurrentAccessibility().FadeSeconds(duration));
}

void UIAdventurerCameraImage::FadeOut(float) { m_colourTweener.StartReverse(); }

void UIAdventurerCameraImage::ScaleUp(float duration) {
    const Vec3 p = transform().LocalPosition();
    // From where the layout put it, to the largest picture of its shape the parent holds.
    m_startSize = m_transform->SizeDelta();
    const Vec2 parent = m_transform->ParentSize();
    Vec2 target = parent;
    if (m_startSize.x > 0 && m_startSize.y > 0) {
        const float aspect = m_startSize.x / m_startSize.y;
        // A 400 x 300 picture (aspect 1.33) in a 1920 x 1080 parent (1.78) is limited by the
        // height and becomes 1440 x 1080; in a 900 x 1000 parent the width limits it to 900 x 675.
        target = parent.x / parent.y > aspect ? Vec2(parent.y * aspect, parent.y) : Vec2(parent.x, parent.x / aspect);
    }
    m_scaleTweener.Start(m_startSize, target, duration);
    m_positionTweener.Start({p.x, p.y}, {0, 0}, duration);
    JumpIfInstant();
    ApplyPlacement();
}

void UIAdventurerCameraImage::ScaleDown(float) {
    m_scaleTweener.StartReverse();
    m_positionTweener.StartReverse();
    JumpIfInstant();
    ApplyPlacement();
}

// Looks at the scale's duration alone, which is enough because ScaleUp starts both tweens with the
// same one.
void UIAdventurerCameraImage::JumpIfInstant() {
    // A change of no duration (calmer motion) is the end picture at once; a tween of none would stay at its start.
    if (m_scaleTweener.Duration() > 0) return;
    m_scaleTweener.CurrentValue = m_scaleTweener.TargetValue();
    m_positionTweener.CurrentValue = m_positionTweener.TargetValue();
}

} // namespace game
