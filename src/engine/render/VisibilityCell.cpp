#include "engine/render/VisibilityCell.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VisibilityCell::OnEnable() { RenderRegistry::Add(RenderRegistry::For(gameObject().GetWorld()).cells, this); }
void VisibilityCell::OnDisable() { RenderRegistry::Remove(RenderRegistry::For(gameObject().GetWorld()).cells, this); }

ScreenRect ScreenRect::Intersect(const ScreenRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

bool VisibilityCell::SetContentsRoot(const Transform& ancestor) {
    int up = 0;
    for (const SceneObject* o = &gameObject(); o; o = o->Parent(), ++up)
        if (o == &ancestor.gameObject()) {
            m_contentsUp = up;
            return true;
        }
    return false;
}

SceneObject& VisibilityCell::ContentsRoot() const {
    SceneObject* o = &gameObject();
    for (int i = 0; i < m_contentsUp && o->Parent(); ++i) o = o->Parent();
    return *o;
}

namespace {

struct WorldPortal {
    std::array<Vec3, 4> corners;
    int leadsTo = -1; // index of a cell; -1: open air
};

struct WorldCell {
    Vec3 lo, hi;
    Vec3 centre;
    std::vector<WorldPortal> portals;
    bool Holds(const Vec3& p) const {
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
};

// Beyond this the point that finds a portal's far cell lies from the opening (world units).
constexpr float kBeyond = 0.05f;

std::vector<WorldCell> ToWorld(const std::vector<VisibilityCell*>& cells) {
    std::vector<WorldCell> out(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const Mat4 m = cells[i]->transform().LocalToWorld();
        WorldCell& c = out[i];
        c.lo = Vec3(1e30f);
        c.hi = Vec3(-1e30f);
        for (int k = 0; k < 8; ++k) {
            const Vec3 local = cells[i]->center + cells[i]->size * 0.5f *
                                                      Vec3(k & 1 ? 1.0f : -1.0f, k & 2 ? 1.0f : -1.0f, k & 4 ? 1.0f : -1.0f);
            const Vec3 p = Vec3(m * Vec4(local, 1));
            c.lo = glm::min(c.lo, p);
            c.hi = glm::max(c.hi, p);
        }
        c.centre = Vec3(m * Vec4(cells[i]->center, 1));
        for (const auto& portal : cells[i]->portals) {
            WorldPortal wp;
            for (size_t k = 0; k < 4; ++k) wp.corners[k] = Vec3(m * Vec4(portal.corners[k], 1));
            c.portals.push_back(wp);
        }
    }
    for (size_t i = 0; i < out.size(); ++i)
        for (auto& p : out[i].portals) {
            const Vec3 mid = (p.corners[0] + p.corners[1] + p.corners[2] + p.corners[3]) * 0.25f;
            Vec3 n = glm::cross(p.corners[1] - p.corners[0], p.corners[3] - p.corners[0]);
            const float len = glm::length(n);
            if (len <= 0) continue; // a degenerate opening shows nothing
            n /= len;
            if (glm::dot(n, mid - out[i].centre) < 0) n = -n;
            const Vec3 beyond = mid + n * kBeyond;
            for (size_t j = 0; j < out.size(); ++j)
                if (j != i && out[j].Holds(beyond)) {
                    p.leadsTo = static_cast<int>(j);
                    break;
                }
        }
    return out;
}

// What lies nearer the eye's plane than this (in clip-space w) counts as behind it.
constexpr float kNearW = 1e-3f;

void Expand(ScreenRect& r, const Vec4& clip) {
    const float x = clip.x / clip.w, y = clip.y / clip.w;
    r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x), std::max(r.y1, y)};
}
constexpr ScreenRect kNothing{1e30f, 1e30f, -1e30f, -1e30f};

// The part of the screen an opening covers: the quad cut to what lies in front of the eye, then
// projected. False when nothing of it lies in front.
bool ProjectOpening(const std::array<Vec3, 4>& corners, const Mat4& viewProjection, ScreenRect& out) {
    std::array<Vec4, 4> clip;
    for (size_t k = 0; k < 4; ++k) clip[k] = viewProjection * Vec4(corners[k], 1);
    out = kNothing;
    bool any = false;
    for (size_t k = 0; k < 4; ++k) {
        const Vec4& p = clip[k];
        const Vec4& q = clip[(k + 1) % 4];
        const bool pIn = p.w > kNearW, qIn = q.w > kNearW;
        if (pIn) Expand(out, p);
        if (pIn != qIn) Expand(out, p + (q - p) * ((kNearW - p.w) / (q.w - p.w)));
        any = any || pIn;
    }
    return any;
}

// Nearer an opening's plane than this (world units), an eye within its edges stands in it.
constexpr float kInOpening = 0.01f;

// An eye standing in the opening itself (as one halfway through a doorway): the opening is seen
// edge-on, or not at all, yet what lies beyond it may show anywhere on the screen.
bool StandsInOpening(const std::array<Vec3, 4>& corners, const Vec3& eye) {
    const Vec3 across = corners[1] - corners[0], up = corners[3] - corners[0];
    const Vec3 normal = glm::cross(across, up);
    const float area = glm::length(normal);
    if (area <= 0) return false;
    const Vec3 d = eye - corners[0];
    if (std::abs(glm::dot(d, normal)) > kInOpening * area) return false;
    const float a = glm::dot(d, across) / glm::dot(across, across), b = glm::dot(d, up) / glm::dot(up, up);
    return a >= 0 && a <= 1 && b >= 0 && b <= 1;
}

} // namespace

void CellVisibility::Compute(const std::vector<VisibilityCell*>& cells, const Vec3& eye, const Mat4& viewProjection) {
    m_active = false;
    m_viewProjection = viewProjection;
    m_objects.clear();
    m_reached.assign(cells.size(), {});
    const std::vector<WorldCell> world = ToWorld(cells);
    int start = -1;
    for (size_t i = 0; i < world.size() && start < 0; ++i)
        if (world[i].Holds(eye)) start = static_cast<int>(i);
    if (start < 0) return;

    // Each cell remembers the parts of the screen it was reached through; a way in that shows no
    // more than one of them is not walked again (so loops of rooms end).
    std::vector<std::pair<int, ScreenRect>> todo{{start, ScreenRect{}}};
    m_reached[static_cast<size_t>(start)].push_back(ScreenRect{});
    int visits = 0;
    while (!todo.empty()) {
        if (++visits > kMaxVisits) return;
        const auto [cell, rect] = todo.back();
        todo.pop_back();
        for (const WorldPortal& p : world[static_cast<size_t>(cell)].portals) {
            ScreenRect covered; // the whole screen, unless the opening is projected
            if (!StandsInOpening(p.corners, eye) && !ProjectOpening(p.corners, viewProjection, covered))
                continue; // behind the eye
            const ScreenRect through = rect.Intersect(covered);
            if (through.Empty()) continue;
            if (p.leadsTo < 0) return; // open air seen: everything may show
            auto& seen = m_reached[static_cast<size_t>(p.leadsTo)];
            if (std::any_of(seen.begin(), seen.end(), [&](const ScreenRect& s) { return s.Contains(through); })) continue;
            seen.push_back(through);
            todo.push_back({p.leadsTo, through});
        }
    }
    for (size_t i = 0; i < cells.size(); ++i) m_objects.push_back({&cells[i]->ContentsRoot(), static_cast<int>(i)});
    std::sort(m_objects.begin(), m_objects.end());
    m_active = true;
}

int CellVisibility::CellOf(const Transform& t) const {
    for (const SceneObject* o = &t.gameObject(); o; o = o->Parent()) {
        auto it = std::lower_bound(m_objects.begin(), m_objects.end(), std::pair<const SceneObject*, int>{o, -1});
        if (it != m_objects.end() && it->first == o) return it->second;
    }
    return -1;
}

bool CellVisibility::SeesBox(int cell, const Bounds& local, const Mat4& model) const {
    const auto& rects = m_reached[static_cast<size_t>(cell)];
    if (rects.empty()) return false;
    // The box's corners bound where it can show.
    const Mat4 toClip = m_viewProjection * model;
    ScreenRect covered = kNothing;
    for (int k = 0; k < 8; ++k) {
        const Vec3 corner(k & 1 ? local.max.x : local.min.x, k & 2 ? local.max.y : local.min.y, k & 4 ? local.max.z : local.min.z);
        const Vec4 clip = toClip * Vec4(corner, 1);
        if (clip.w <= kNearW) return true; // reaches round the eye: may show anywhere
        Expand(covered, clip);
    }
    return std::any_of(rects.begin(), rects.end(), [&](const ScreenRect& s) { return s.Overlaps(covered); });
}

int CellVisibility::CellsSeen() const {
    return static_cast<int>(std::count_if(m_reached.begin(), m_reached.end(), [](const auto& r) { return !r.empty(); }));
}

} // namespace engine
