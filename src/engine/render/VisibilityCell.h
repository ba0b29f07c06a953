#pragma once
// Cells and portals, for scenes made of rooms. A room says what space it holds (a box, the cell)
// and where one can see out of it (portals: the openings of its doorways). A camera standing in a
// cell draws only the cells it can see through a chain of portals, each narrowing what is seen to
// the part of the screen the opening covers; whatever hangs below a cell the camera cannot see is
// not drawn. The walk is conservative, so the picture is the same as without it. A camera outside
// every cell, or one that sees through a portal into no cell (open air), draws everything as before;
// things that belong to no cell are always drawn.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace engine {

class SceneObject;
class Transform;
struct Bounds;

class VisibilityCell : public Component {
public:
    // The cell's box, in its object's space.
    Vec3 center{0};
    Vec3 size{1};
    // An opening in the cell's boundary: four corners, in order round the opening, in the object's
    // space. It leads to the cell that holds the point just beyond its middle (away from this
    // cell's centre); into open air when no cell does.
    struct Portal {
        std::array<Vec3, 4> corners;
    };
    std::vector<Portal> portals;

    // What belongs to the cell: by default what hangs below its object; here what hangs below one
    // of its object's ancestors (a room whose box is drawn by a part of it). False, and unchanged,
    // when `ancestor` is not one.
    bool SetContentsRoot(const Transform& ancestor);
    SceneObject& ContentsRoot() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_contentsUp = 0; // levels above the cell's object; counted, so it can never dangle
};

// A part of the screen in normalised device coordinates.
struct ScreenRect {
    float x0 = -1, y0 = -1, x1 = 1, y1 = 1;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
    bool Contains(const ScreenRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    bool Overlaps(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    ScreenRect Intersect(const ScreenRect& o) const;
};

// What one view sees of a world's cells, worked out once per camera (and eye) per frame.
class CellVisibility {
public:
    // The walk from the cell holding `eye`, for a view with this view-projection matrix.
    void Compute(const std::vector<VisibilityCell*>& cells, const Vec3& eye, const Mat4& viewProjection);
    // False when the last walk leaves everything to be drawn (no cell holds the eye, open air was
    // seen, or the walk gave up).
    bool Active() const { return m_active; }
    // The cell a drawable hangs below (its nearest one), or −1.
    int CellOf(const Transform& t) const;
    bool Sees(int cell) const { return !m_reached[static_cast<size_t>(cell)].empty(); }
    // Whether a box (a mesh's own bounds placed by `model`) in the given cell shows through the
    // parts of the screen the cell was seen through.
    bool SeesBox(int cell, const Bounds& local, const Mat4& model) const;
    int CellsSeen() const;

    // Portal walks longer than this (a pathological scene) give up and hide nothing.
    static constexpr int kMaxVisits = 4096;

private:
    bool m_active = false;
    Mat4 m_viewProjection{1.0f};
    std::vector<std::pair<const SceneObject*, int>> m_objects; // sorted by object, for a binary search
    std::vector<std::vector<ScreenRect>> m_reached;            // per cell: the parts of the screen it shows in
};

} // namespace engine
