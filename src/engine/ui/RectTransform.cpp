/*
 * Works out a UI element's rectangle from its parent's and keeps the Transform and the anchored
 * position in agreement. Rect() climbs the parents through ParentSize(), while Sync() reconciles
 * the two positions lazily, when the position is read or a matrix is built. Setters of anchors,
 * pivot or size change a shared pass id, which drops the rectangles kept during an open layout
 * pass.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
int g_layoutPasses = 0;          // layout passes open now
unsigned long g_layoutPassId = 1; // changes with every pass and every change of a rectangle
} // namespace

RectTransform::LayoutPass::LayoutPass() {
    // Opening a pass inside another also moves the id on: the outer pass works its rectangles out
    // again, but no stale one is used.
    ++g_layoutPasses;
    ++g_layoutPassId;
}
RectTransform::LayoutPass::~LayoutPass() { --g_layoutPasses; }
void RectTransform::Changed() { ++g_layoutPassId; }

const RectTransform* RectTransform::ParentRect() const {
    SceneObject* p = gameObject().Parent();
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::ParentSize() const {
    if (const Canvas* c = gameObject().GetComponent<Canvas>(); c && c->IsRootCanvas()) return c->Size();
    if (const RectTransform* p = ParentRect()) return p->Rect().Size();
    return {0, 0};
}

// The point in the parent's space where the pivot lies at anchored position zero. With anchors 0
// and 1, pivot 0.5 and a parent from -100 to 100 it is -100 + 0.5 * 200 = 0.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = ParentRect();
    if (!p || gameObject().GetComponent<Canvas>()) return {0, 0};
    UiRect r = p->Rect();
    Vec2 a = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return r.Min() + a * r.Size();
}

// Compares the Transform with the last written value to notice an outside move. Such a move is
// measured against the old reference, as the parent may have been resized since: written 10 at
// reference 0, moved to 15, reference now 20, gives anchored 15 and local position 35.
void RectTransform::Sync() const {
    Vec3 lp = transform().LocalPosition();
    Vec2 cur{lp.x, lp.y};
    if (!m_synced) {
        m_anchored = cur - AnchorReference();
    } else if (!math::Approximately(cur, m_lastWritten)) {
        m_anchored = cur - m_lastReference; // something moved the Transform
    }
    m_synced = true;
    m_lastReference = AnchorReference();
    Vec2 want = m_lastReference + m_anchored;
    if (!math::Approximately(want, cur)) transform().SetLocalPosition({want.x, want.y, lp.z});
    m_lastWritten = want;
}

Vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return m_anchored;
}

void RectTransform::SetAnchoredPosition(const Vec2& p) {
    m_anchored = p;
    m_synced = true;
    m_lastReference = AnchorReference();
    Vec2 want = m_lastReference + p;
    Vec3 lp = transform().LocalPosition();
    transform().SetLocalPosition({want.x, want.y, lp.z});
    m_lastWritten = want;
}

void RectTransform::SetOffsetMin(const Vec2& v) {
    // Read before the size changes, since it depends on the size. With offsetMax 50, v 10 and
    // pivot 0.5 the size becomes 40 and the position 30, so the far edge stays at 50.
    Vec2 offsetMax = OffsetMax();
    Vec2 size = offsetMax - v;
    m_sizeDelta = size;
    Changed();
    SetAnchoredPosition(v + size * m_pivot);
}

void RectTransform::SetOffsetMax(const Vec2& v) {
    Vec2 offsetMin = OffsetMin();
    Vec2 size = v - offsetMin;
    m_sizeDelta = size;
    Changed();
    SetAnchoredPosition(offsetMin + size * m_pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vec2 parent = ParentSize();
    // Solves Rect()'s size formula for the delta: 150 wanted in a parent of 200 with anchors 0 and
    // 1 needs -50.
    m_sizeDelta[i] = size - parent[i] * (m_anchorMax[i] - m_anchorMin[i]);
    Changed();
}

void RectTransform::Set(const Vec2& anchorMin, const Vec2& anchorMax, const Vec2& pivot, const Vec2& anchoredPosition,
                        const Vec2& sizeDelta) {
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_pivot = pivot;
    m_sizeDelta = sizeDelta;
    Changed();
    SetAnchoredPosition(anchoredPosition);
}

void RectTransform::Stretch(const Vec2& insetMin, const Vec2& insetMax) {
    Set({0, 0}, {1, 1}, {0.5f, 0.5f}, (insetMin - insetMax) * 0.5f, -(insetMin + insetMax));
}

UiRect RectTransform::Rect() const {
    if (g_layoutPasses > 0 && m_keptPass == g_layoutPassId) return m_keptRect;
    Vec2 size = ParentSize() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    // A root screen canvas takes its size from the canvas, whatever its anchors and delta say.
    if (const Canvas* c = gameObject().GetComponent<Canvas>(); c && c->IsRootCanvas() && c->IsScreenSpace())
        size = c->Size();
    const UiRect r{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
    if (g_layoutPasses > 0) {
        m_keptRect = r;
        m_keptPass = g_layoutPassId;
    }
    return r;
}

Mat4 RectTransform::LocalToCanvas() const {
    Mat4 m(1.0f);
    for (const SceneObject* o = &gameObject(); o; o = o->Parent()) {
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->IsRootCanvas()) break;
        // Synced before its matrix is read, or a parent's resize would not show in the result yet.
        if (const auto* rt = o->GetComponent<RectTransform>()) rt->Sync();
        m = o->transform().LocalMatrix() * m;
    }
    return m;
}

void RectTransform::CanvasCorners(Vec2 (&out)[4]) const {
    UiRect r = Rect();
    Mat4 m = LocalToCanvas();
    const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) {
        Vec4 p = m * Vec4(local[i], 0, 1);
        out[i] = {p.x, p.y};
    }
}

Canvas* RectTransform::GetCanvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

Canvas* RectTransform::RootCanvas() const {
    Canvas* root = nullptr;
    // Climbs to the top without stopping, so the outermost canvas wins over nested ones.
    for (SceneObject* o = &gameObject(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

bool RectTransform::ScreenToLocal(const Vec2& screen, Vec2& local) const {
    Canvas* c = RootCanvas();
    if (!c || !c->IsScreenSpace()) return false;
    Vec2 canvasPoint = c->ScreenToCanvas(screen);
    Mat4 inv = glm::inverse(LocalToCanvas());
    Vec4 p = inv * Vec4(canvasPoint, 0, 1);
    local = {p.x, p.y};
    return true;
}

RectTransform& RectOf(SceneObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return object.AddComponent<RectTransform>();
}

} // namespace engine
