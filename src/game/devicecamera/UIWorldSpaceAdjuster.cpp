/*
 * Each frame, projects the followed object to the screen and anchors its own UI element there. It
 * leaves the element where it is if the target, camera or element's RectTransform is absent.
 */
#include "game/devicecamera/UIWorldSpaceAdjuster.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIWorldSpaceAdjuster::Setup(SceneObject* toFollow, engine::RectTransform* canvasTransform, const Vec2& offset) {
    ToFollow = toFollow;
    m_canvasTransform = canvasTransform;
    m_offset = offset;
}

void UIWorldSpaceAdjuster::Update() {
    const SceneObject* follow = ToFollow.Get();
    engine::Camera* camera = engine::Camera::Main();
    auto* self = gameObject().GetComponent<engine::RectTransform>();
    if (!follow || !camera || !self) return;
    const Vec3 screen = camera->WorldToScreenPoint(follow->transform().Position());
    const engine::RectTransform* canvas = m_canvasTransform.Get();
    // An absent canvas counts as zero size, leaving just the screen point and offset.
    const Vec2 canvasSize = canvas ? canvas->Rect().Size() : Vec2(0, 0);
    self->SetAnchoredPosition(Vec2(screen.x, screen.y) - canvasSize / 4.0f + m_offset);
}

} // namespace game
