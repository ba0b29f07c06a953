#include "engine/render/ViewLayoutCheck.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ViewPanel.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// Rounding of the projection, as a share of the view (about a pixel of a phone's eye).
constexpr float kSlack = 0.002f;

// A rectangle of the view: 0..1 across, 0..1 down.
struct Area {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool behind = false; // a corner lies behind the eye

    void Add(const Vec4& clip) {
        if (clip.w <= 0) {
            behind = true;
            return;
        }
        const float x = (clip.x / clip.w + 1) * 0.5f, y = (1 - clip.y / clip.w) * 0.5f;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    bool InView() const { return !behind && x0 >= -kSlack && y0 >= -kSlack && x1 <= 1 + kSlack && y1 <= 1 + kSlack; }
    bool Overlaps(const Area& o) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > kSlack && std::min(y1, o.y1) - std::max(y0, o.y0) > kSlack;
    }
    std::string Describe() const {
        if (behind) return "behind the eye";
        return fmt::format("at {:.0f}%,{:.0f}% size {:.0f}%×{:.0f}% of the view", x0 * 100, y0 * 100, (x1 - x0) * 100,
                           (y1 - y0) * 100);
    }
};

// Where an element lies: as the eye sees it, and in the panel's own plane (x, y of the panel's
// space), where two elements overlap or not whatever the angle they are seen at.
struct Placed {
    const SceneObject* object;
    Area area;
    Area flat;
};

// An element whose outline is `corners` in the space of `m` (its object's local to world).
Placed Place(const SceneObject& o, const Mat4& m, const std::vector<Vec3>& corners, const Mat4& toClip, const Mat4& toPanel) {
    Placed p{&o, {}, {}};
    for (const Vec3& c : corners) {
        const Vec4 world = m * Vec4(c, 1);
        p.area.Add(toClip * world);
        const Vec4 flat = toPanel * world;
        p.flat.Add({flat.x, -flat.y, 0, 1}); // the panel's y up, an area's down
    }
    return p;
}

// The text's laid-out block as its anchor places it around the object's origin.
Placed TextPlace(const TextMesh& text, GlyphSource& glyphs, const Mat4& toClip, const Mat4& toPanel, Vec2& outSize) {
    Mesh scratch;
    const TextLayoutOptions& o = text.Options();
    outSize = LayoutText(glyphs, text.Text(), o, scratch);
    const int column = static_cast<int>(o.anchor) % 3, row = static_cast<int>(o.anchor) / 3;
    const float left = column == 0 ? 0 : column == 1 ? -outSize.x * 0.5f : -outSize.x;
    const float top = row == 0 ? 0 : row == 1 ? outSize.y * 0.5f : outSize.y;
    return Place(text.gameObject(), text.transform().LocalToWorld(),
                 {{left, top, 0}, {left + outSize.x, top, 0}, {left, top - outSize.y, 0}, {left + outSize.x, top - outSize.y, 0}},
                 toClip, toPanel);
}

// A sphere's outline: its centre moved by its radius along the panel's axes (it faces the eye).
Placed SpherePlace(const SphereCollider& s, const Transform& panel, const Mat4& toClip, const Mat4& toPanel) {
    const Transform& t = s.transform();
    const Vec3 scale = glm::abs(t.LossyScale());
    const float r = s.radius * std::max({scale.x, scale.y, scale.z});
    const Vec3 centre = Vec3(t.LocalToWorld() * Vec4(s.center, 1));
    std::vector<Vec3> corners;
    for (const Vec3 d : {panel.Right(), -panel.Right(), panel.Up(), -panel.Up()}) corners.push_back(centre + d * r);
    return Place(s.gameObject(), Mat4(1.0f), corners, toClip, toPanel);
}

void Pairwise(const std::vector<Placed>& all, const char* kind, std::vector<std::string>& problems) {
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            if (all[i].flat.Overlaps(all[j].flat))
                problems.push_back(fmt::format("{} {} and {} overlap in the view", kind, all[i].object->Name(),
                                               all[j].object->Name()));
}

} // namespace

std::vector<std::string> CheckViewPanels(World& world) {
    std::vector<std::string> problems;
    const Camera* camera = Camera::Main();
    GlyphSource* glyphs = TextMesh::GetGlyphSource();
    if (!camera || camera->orthographic || !glyphs) return problems;
    // One eye's half of the screen in the viewer (its view from the middle of the two eyes).
    const Renderer* renderer = world.GetModule<Renderer>();
    const float aspect = camera->Aspect() * (renderer && renderer->Stereo() ? 0.5f : 1.0f);
    const Mat4 toClip = rendermath::Perspective(camera->fieldOfView, aspect, camera->nearClip, camera->farClip) *
                        rendermath::ViewMatrix(camera->transform().Position(), camera->transform().Rotation());
    for (const ViewPanel* panel : world.FindObjectsOfType<ViewPanel>()) {
        std::vector<Placed> texts, targets;
        const Mat4 toPanel = glm::inverse(panel->transform().LocalToWorld());
        for (const TextMesh* text : panel->gameObject().GetComponentsInChildren<TextMesh>()) {
            if (!text->Enabled() || text->Text().empty() || text->Colour().a <= 0.01f) continue;
            Vec2 size;
            const Placed placed = TextPlace(*text, *glyphs, toClip, toPanel, size);
            const Area& a = placed.area;
            const std::string& name = text->gameObject().Name();
            if (!a.InView()) problems.push_back(fmt::format("text \"{}\" of {} is not whole in the view ({})", text->Text(), name, a.Describe()));
            const float line = text->Options().maxLineWidth;
            if (line > 0 && size.x > line * 1.001f)
                problems.push_back(fmt::format("text \"{}\" of {} is {:.3f} wide, past its line of {:.3f}", text->Text(),
                                               name, size.x, line));
            texts.push_back(placed);
        }
        for (const SphereCollider* s : panel->gameObject().GetComponentsInChildren<SphereCollider>()) {
            if (!s->isTrigger) continue; // a target that takes no look now (a chosen choice) is still shown
            const Placed placed = SpherePlace(*s, panel->transform(), toClip, toPanel);
            if (!placed.area.InView())
                problems.push_back(fmt::format("gaze target {} is not whole in the view ({})", s->gameObject().Name(),
                                               placed.area.Describe()));
            targets.push_back(placed);
        }
        Pairwise(texts, "texts", problems);
        Pairwise(targets, "gaze targets", problems);
    }
    return problems;
}

} // namespace engine
