#include "engine/ui/FocusNavigator.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

struct Extent {
    Vec2 min{0, 0}, max{0, 0};
    Vec2 Centre() const { return (min + max) * 0.5f; }
};

Extent ExtentOf(const Selectable& s) {
    auto* rt = s.gameObject().GetComponent<RectTransform>();
    if (!rt) return {};
    Vec2 c[4];
    rt->CanvasCorners(c);
    return {glm::min(c[0], c[2]), glm::max(c[0], c[2])};
}

// Whether `to` lies level with `from` across the direction (a control in the same row when moving
// sideways, in the same column when moving up or down).
bool InBeam(const Extent& from, const Extent& to, const Vec2& direction) {
    const int across = direction.x != 0 ? 1 : 0;
    return std::min(from.max[across], to.max[across]) - std::max(from.min[across], to.min[across]) > 1;
}

bool IsInside(const SceneObject& o, const SceneObject& root) {
    for (const SceneObject* p = &o; p; p = p->Parent())
        if (p == &root) return true;
    return false;
}

} // namespace

void FocusNavigator::OnEnable() {
    UISystem::Get(gameObject().GetWorld()).gamepadPointerBlockers++;
}
void FocusNavigator::OnDisable() {
    UISystem::Get(gameObject().GetWorld()).gamepadPointerBlockers--;
    HideFrame();
}

FocusScope* FocusNavigator::TopScope() const {
    // The last open scope in draw order is the one on top.
    auto scopes = gameObject().GetComponentsInChildren<FocusScope>();
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it)
        if ((*it)->IsActiveAndEnabled()) return *it;
    return nullptr;
}

std::vector<Selectable*> FocusNavigator::Candidates() const {
    FocusScope* scope = TopScope();
    const SceneObject& root = scope ? scope->gameObject() : gameObject();
    std::vector<Selectable*> out;
    for (Selectable* s : root.GetComponentsInChildren<Selectable>())
        if (s->IsInteractable()) out.push_back(s);
    return out;
}

Selectable* FocusNavigator::FirstIn(FocusScope* scope) const {
    Selectable* preferred = scope ? scope->firstSelected.Get() : firstSelected.Get();
    if (preferred && preferred->IsInteractable()) return preferred;
    auto c = Candidates();
    return c.empty() ? nullptr : c.front();
}

Selectable* FocusNavigator::Neighbour(const Vec2& direction) const {
    Selectable* from = m_focused.Get();
    if (!from) return nullptr;
    const Extent origin = ExtentOf(*from);
    Selectable* best = nullptr;
    bool bestInBeam = false;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : Candidates()) {
        if (s == from) continue;
        const Extent to = ExtentOf(*s);
        const Vec2 d = to.Centre() - origin.Centre();
        const float along = d.x * direction.x + d.y * direction.y;
        if (along <= 1) continue; // not in that direction
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // A control level with the focused one (the same row or column) wins over any other; then
        // straight ahead wins over a nearer control far to the side.
        const bool inBeam = InBeam(origin, to, direction);
        const float score = along + 2 * across;
        if ((inBeam && !bestInBeam) || (inBeam == bestInBeam && score < bestScore)) {
            bestScore = score;
            bestInBeam = inBeam;
            best = s;
        }
    }
    return best;
}

void FocusNavigator::SetFocus(Selectable* s) {
    m_focused = s;
    m_visible = s != nullptr;
    ShowFrame();
}

void FocusNavigator::Press(Selectable& s) {
    PointerEventData e;
    e.pointerPress = &s.gameObject();
    events::Execute<IPointerClickHandler>(&s.gameObject(),
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
}

void FocusNavigator::Move(const Vec2& direction) {
    if (!m_visible || !m_focused) {
        SetFocus(FirstIn(TopScope()));
        return;
    }
    if (auto* slider = dynamic_cast<Slider*>(m_focused.Get()); slider && direction.y == 0) {
        slider->SetValue(slider->Value() + direction.x * sliderStep * (slider->maxValue - slider->minValue));
        return;
    }
    if (Selectable* next = Neighbour(direction)) SetFocus(next);
}

void FocusNavigator::Update() {
    // A pointer user sees no focus frame.
    if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began &&
        !Input::GetTouch(0).fromGamepad) {
        m_visible = false;
        HideFrame();
    }
    FocusScope* scope = TopScope();
    if (scope != m_scope.Get()) {
        m_scope = scope;
        if (m_visible) SetFocus(FirstIn(scope));
    }
    // The focused control went away, or out of reach: the focus moves to the first one there is.
    const bool lost = !m_focused || !m_focused->IsInteractable() ||
                      !IsInside(m_focused->gameObject(), scope ? scope->gameObject() : gameObject());
    if (lost) m_focused = m_visible ? FirstIn(scope) : nullptr;

    // The look actions move the focus; confirm presses, back goes back (keys and pad as bound).
    if (Input::GetActionDown(Action::LookLeft)) Move({-1, 0});
    if (Input::GetActionDown(Action::LookRight)) Move({1, 0});
    if (Input::GetActionDown(Action::LookUp)) Move({0, 1});
    if (Input::GetActionDown(Action::LookDown)) Move({0, -1});
    if (Input::GetActionDown(Action::Confirm)) {
        if (m_visible && m_focused) {
            Press(*m_focused);
        } else {
            // The first press shows the focus; where there is a single control it presses it too.
            SetFocus(FirstIn(scope));
            if (m_focused && Candidates().size() == 1) Press(*m_focused);
        }
    }
    if (Input::GetActionDown(Action::Back)) {
        Selectable* back = scope ? scope->backControl.Get() : backControl.Get();
        if (back && back->IsInteractable()) Press(*back);
    }
    if (m_visible) ShowFrame();
}

void FocusNavigator::ShowFrame() {
    Selectable* s = m_focused.Get();
    if (!s || !m_visible) {
        HideFrame();
        return;
    }
    World& w = gameObject().GetWorld();
    if (!m_frame) {
        SceneObject* frame = w.CreateObject("FocusFrame", &s->transform());
        RectOf(*frame).Stretch();
        // Four bars: bottom, top, left, right.
        const Vec2 anchors[4][2] = {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
        for (const auto& a : anchors) {
            SceneObject* bar = w.CreateObject("Bar", &frame->transform());
            auto& img = bar->AddComponent<Image>();
            img.raycastTarget = false;
            RectOf(*bar).Set(a[0], a[1], {0.5f, 0.5f}, {0, 0}, {0, 0});
        }
        m_frame = frame;
    }
    SceneObject* frame = m_frame.Get();
    if (frame->Parent() != &s->gameObject()) frame->transform().SetParent(&s->transform(), false);
    frame->transform().SetAsLastSibling();
    frame->SetActive(true);
    RectOf(*frame).Stretch({-frameMargin, -frameMargin}, {-frameMargin, -frameMargin});
    for (int i = 0; i < frame->transform().ChildCount(); ++i) {
        SceneObject& bar = frame->transform().GetChild(i)->gameObject();
        const bool horizontal = i < 2;
        RectOf(bar).SetSizeDelta(horizontal ? Vec2(0, frameWidth) : Vec2(frameWidth, 0));
        bar.GetComponent<Image>()->color = frameColor;
    }
}

void FocusNavigator::HideFrame() {
    if (m_frame) m_frame->SetActive(false);
}

} // namespace engine
