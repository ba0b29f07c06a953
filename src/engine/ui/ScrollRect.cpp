/*
 * Moves a content rectangle in answer to drags and the wheel, and in each frame carries on its
 * velocity or pulls it back to the edges. Positions are compared in the viewport's space;
 * CalculateOffset() gives the correction that closes a gap at an edge, and SetContentPosition()
 * applies the result, honours the axis flags and raises onValueChanged. OnBeginDrag() must come
 * before OnDrag(), which measures from the start points it records. LateUpdate() estimates the
 * velocity during a drag and spends it afterwards.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Pull back of an over-stretched edge: the further out, the less it follows.
float RubberDelta(float over, float viewSize) {
    // The result nears viewSize but never passes it: 100 over in a view of 200 gives (1 - 1 /
    // 1.275) * 200, about 43.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}
// Critically damped spring toward a target (the usual game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // An overshoot ends on the target with velocity 0, so the spring does not swing. The division
    // needs a dt above zero, which LateUpdate() ensures.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
} // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = View();
    if (!v) return {};
    UiRect r = v->Rect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return {};
    Vec2 corners[4];
    c->CanvasCorners(corners);
    Mat4 inv = glm::inverse(v->LocalToCanvas());
    // Starts inside out, so the first corner replaces both limits. Taking the extremes of four
    // corners also boxes in rotated content.
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (const Vec2& p : corners) {
        Vec4 q = inv * Vec4(p, 0, 1);
        b.min = glm::min(b.min, Vec2(q.x, q.y));
        b.max = glm::max(b.max, Vec2(q.x, q.y));
    }
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Bounds view = ViewBounds();
    Vec2 size = b.Size(), centre = (b.min + b.max) * 0.5f;
    for (int i = 0; i < 2; ++i) {
        float excess = view.Size()[i] - size[i];
        if (excess > 0) {
            // Keeps the pivot's edge in place while widening: content from 10 to 50 with pivot 1
            // in a view of 100 has excess 60, so the centre goes from 30 to 0 and the bounds
            // become -50 to 50.
            centre[i] -= excess * (c->Pivot()[i] - 0.5f);
            size[i] = view.Size()[i];
        }
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

Vec2 ScrollRect::CalculateOffset(const Vec2& delta) const {
    Vec2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds c = ContentBounds(), v = ViewBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) continue;
        // Negative means a gap at the left or bottom: a view from -50 and content from -40 give
        // -10, the move that closes it. A positive maxOffset is the same at the right or top.
        float minOffset = v.min[i] - (c.min[i] + delta[i]);
        float maxOffset = v.max[i] - (c.max[i] + delta[i]);
        if (minOffset < -0.001f) offset[i] = minOffset;
        else if (maxOffset > 0.001f) offset[i] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentPosition(const Vec2& p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 cur = c->AnchoredPosition();
    Vec2 next{horizontal ? p.x : cur.x, vertical ? p.y : cur.y};
    if (!math::Approximately(next, cur)) {
        c->SetAnchoredPosition(next);
        onValueChanged.Invoke(NormalizedPosition());
    }
}

Vec2 ScrollRect::NormalizedPosition() {
    Bounds c = ContentBounds(), v = ViewBounds();
    Vec2 out{0, 0};
    for (int i = 0; i < 2; ++i) {
        float hidden = c.Size()[i] - v.Size()[i];
        // With nothing hidden there is no range to divide by, so the answer is just one end or the
        // other.
        if (hidden <= 0) out[i] = v.min[i] > c.min[i] + 0.001f ? 1.0f : 0.0f;
        else out[i] = (v.min[i] - c.min[i]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* cr = content.Get();
    if (!cr) return;
    Bounds c = ContentBounds(), v = ViewBounds();
    float hidden = c.Size()[axis] - v.Size()[axis];
    // NormalizedPosition() solved for the content's lower edge: with 200 hidden, value 0.25 puts
    // it 50 below the view's.
    float wantMin = v.min[axis] - value * hidden;
    Vec3 lp = cr->transform().LocalPosition();
    float next = lp[axis] + wantMin - c.min[axis];
    if (std::abs(lp[axis] - next) > 0.01f) {
        lp[axis] = next;
        cr->transform().SetLocalPosition(lp);
        // Takes the direct move of the Transform into the anchored position at once, before
        // listeners hear of it.
        cr->Sync();
        velocity[axis] = 0;
        onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = View();
    if (!content || !v || !IsActiveAndEnabled()) return;
    // From where the drag began (past the drag threshold): the first drag event moves nothing,
    // so a page control on the same object sees the content where the drag started.
    if (!v->ScreenToLocal(e.position, m_pointerStart)) return;
    m_contentStart = content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = View();
    if (!m_dragging || !content || !v || !IsActiveAndEnabled()) return;
    Vec2 local;
    if (!v->ScreenToLocal(e.position, local)) return;
    // Rebuilt from the drag's start each time, so neither rounding nor earlier edge corrections
    // add up.
    Vec2 position = m_contentStart + (local - m_pointerStart);
    Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    // Goes fully back to the edge first; the elastic case then gives part of the stretch back.
    // Pulled 100 too far in a view of 200, the content shows about 43 past the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vec2 view = ViewBounds().Size();
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0) position[i] -= RubberDelta(offset[i], view[i]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content || !IsActiveAndEnabled()) return;
    Vec2 delta = e.scrollDelta;
    delta.y = -delta.y; // wheel up moves the content down the list
    // A view that scrolls one way also obeys a wheel turned mostly along the other axis.
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    Vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = gameObject().GetWorld().GetTime().deltaTime;
    if (dt <= 0) return;
    Vec2 offset = CalculateOffset({0, 0});
    Vec2 anchored = c->AnchoredPosition();
    if (!m_dragging && (offset != Vec2(0, 0) || velocity != Vec2(0, 0))) {
        Vec2 position = anchored;
        for (int i = 0; i < 2; ++i) {
            // Past an edge the spring takes over from inertia, starting from the velocity left.
            if (movementType == MovementType::Elastic && offset[i] != 0) {
                float v = velocity[i];
                position[i] = SmoothDamp(anchored[i], anchored[i] + offset[i], v, elasticity, dt);
                velocity[i] = std::abs(v) < 1 ? 0 : v;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at 0.135, two steps of
                // half a second keep about 0.367 each, 0.135 together.
                velocity[i] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[i]) < 1) velocity[i] = 0;
                position[i] += velocity[i] * dt;
            } else {
                velocity[i] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - anchored);
        SetContentPosition(position);
    }
    if (m_dragging && inertia && m_hasPrev) {
        Vec2 now = c->AnchoredPosition();
        Vec2 v = (now - m_prevPosition) / dt;
        // Eased toward the latest speed, a fifth of the way at dt 0.02, so one jerky frame does
        // not decide the throw and holding still before release lets it die down.
        velocity = velocity + (v - velocity) * std::min(1.0f, dt * 10);
    }
    m_prevPosition = c->AnchoredPosition();
    m_hasPrev = true;
}

} // namespace engine
