#include "engine/ui/LayoutCheck.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

// Rounding of the layout maths: edges that meet or touch the screen's edge are not faults.
constexpr float kPixelSlack = 1.0f;
// Text reaching past its rectangle by less than this (canvas units) is rounding.
constexpr float kTextSlack = 0.5f;

// A box in the layout's pixels, origin top-left, y down.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float Width() const { return std::max(0.0f, x1 - x0); }
    float Height() const { return std::max(0.0f, y1 - y0); }
    bool Empty() const { return Width() <= 0 || Height() <= 0; }
    Box Meet(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Inside(const Box& o) const {
        return x0 >= o.x0 - kPixelSlack && y0 >= o.y0 - kPixelSlack && x1 <= o.x1 + kPixelSlack &&
               y1 <= o.y1 + kPixelSlack;
    }
    std::string Describe() const { return fmt::format("at {:.0f},{:.0f} size {:.0f}×{:.0f}", x0, y0, Width(), Height()); }
};

struct Element {
    const UISystem::ScreenElement* source;
    Box box;     // the whole rectangle
    Box visible; // what its masks leave of it
};

Element Place(const UISystem::ScreenElement& e) {
    Element out{&e, {}, {}};
    auto* rt = e.object->GetComponent<RectTransform>();
    if (!rt) return out;
    Vec2 corners[4];
    rt->CanvasCorners(corners);
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vec2& c : corners) {
        const Vec2 p = e.canvas->CanvasToPixels(c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    out.box = {lo.x, lo.y, hi.x, hi.y};
    out.visible = e.clip.enabled ? out.box.Meet({e.clip.x, e.clip.y, e.clip.x + e.clip.width, e.clip.y + e.clip.height})
                                 : out.box;
    return out;
}

// A control that takes a press: interactable itself and inside no control that is not.
bool IsLiveControl(const SceneObject& o) {
    auto* own = o.GetComponent<Selectable>();
    if (!own) return false;
    for (const SceneObject* s = &o; s; s = s->Parent())
        for (auto* sel : s->GetComponents<Selectable>())
            if (!sel->IsInteractable()) return false;
    return true;
}

// A graphic that catches the pointer everywhere on the screen.
bool CoversScreen(const Element& e, const Box& screen) {
    for (auto* g : e.source->object->GetComponents<Graphic>())
        if (g->Enabled() && g->raycastTarget && screen.Inside(e.visible) &&
            e.visible.Width() >= screen.Width() - kPixelSlack && e.visible.Height() >= screen.Height() - kPixelSlack)
            return true;
    return false;
}

bool IsAncestor(const SceneObject& a, const SceneObject& b) {
    for (const SceneObject* p = b.Parent(); p; p = p->Parent())
        if (p == &a) return true;
    return false;
}

std::string Quoted(const std::string& text) {
    std::string one = text.substr(0, text.find('\n'));
    if (one.size() > 40) one = one.substr(0, 37) + "...";
    return "\"" + one + "\"";
}

} // namespace

LayoutReport CheckLayout(World& world) {
    UISystem& ui = UISystem::Get(world);
    const std::vector<UISystem::ScreenElement> all = ui.ScreenElements();
    const Vec2 size = ui.ScreenSize();
    const Box screen{0, 0, size.x, size.y};
    const std::string screenName = fmt::format("{:.0f}×{:.0f}", size.x, size.y);

    std::vector<Element> placed;
    placed.reserve(all.size());
    for (const auto& e : all) placed.push_back(Place(e));

    // The top layer starts at the last graphic that catches the pointer all over the screen.
    size_t top = 0;
    for (size_t i = placed.size(); i-- > 0;)
        if (CoversScreen(placed[i], screen)) {
            top = i;
            break;
        }

    LayoutReport report;
    std::vector<const Element*> controls;
    bool controlsBelow = false;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (!IsLiveControl(*placed[i].source->object)) continue;
        if (i < top) controlsBelow = true;
        else controls.push_back(&placed[i]);
    }
    if (controls.empty() && controlsBelow) {
        report.coveredBy = placed[top].source->object->Name();
        return report;
    }

    // Names as the scripts use them; a name two controls share gets its parent's name too.
    std::map<std::string, int> uses;
    for (const Element* c : controls) ++uses[c->source->object->Name()];
    auto nameOf = [&](const Element& e) {
        const SceneObject& o = *e.source->object;
        if (uses[o.Name()] > 1 && o.Parent()) return o.Name() + " (in " + o.Parent()->Name() + ")";
        return o.Name();
    };

    std::vector<const Element*> shown; // the controls that are on the screen at all
    for (const Element* c : controls) {
        if (c->box.Empty()) continue; // folded away (a window closed to nothing)
        if (c->visible.Empty()) continue; // scrolled out of its view: not on this screen
        shown.push_back(c);
        if (c->visible.Width() < c->box.Width() - kPixelSlack || c->visible.Height() < c->box.Height() - kPixelSlack)
            report.problems.push_back(fmt::format("{} ({}) is cut by the view it scrolls in: {:.0f}×{:.0f} of it show",
                                                  nameOf(*c), c->box.Describe(), c->visible.Width(),
                                                  c->visible.Height()));
        else if (!c->box.Inside(screen))
            report.problems.push_back(
                fmt::format("{} ({}) is not fully on the {} screen", nameOf(*c), c->box.Describe(), screenName));
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const SceneObject &a = *shown[i]->source->object, &b = *shown[j]->source->object;
            if (IsAncestor(a, b) || IsAncestor(b, a)) continue;
            const Box both = shown[i]->visible.Meet(shown[j]->visible);
            if (both.Width() > kPixelSlack && both.Height() > kPixelSlack)
                report.problems.push_back(fmt::format("{} and {} overlap ({})", nameOf(*shown[i]), nameOf(*shown[j]),
                                                      both.Describe()));
        }

    for (size_t i = top; i < placed.size(); ++i) {
        const Element& e = placed[i];
        auto* text = e.source->object->GetComponent<Text>();
        if (!text || !text->Enabled() || text->text().empty() || text->DrawColor().a <= 0.01f) continue;
        if (e.visible.Empty()) continue;
        const Vec2 over = text->Overflow();
        if (over.x <= kTextSlack && over.y <= kTextSlack) continue;
        const UiRect r = text->rectTransform().Rect();
        report.problems.push_back(fmt::format("text {} of {} overflows its {:.0f}×{:.0f} rectangle by {:.0f}×{:.0f}",
                                              Quoted(text->text()), e.source->object->Name(), r.width, r.height,
                                              over.x, over.y));
    }
    return report;
}

} // namespace engine
