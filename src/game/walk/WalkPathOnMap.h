#pragma once
// The walk drawn on the answer's 2D map once the map is laid out: the route as a solid line, the
// player's own path beside it as a dashed line of another colour (so the two read apart without
// colour too), and a cross on each room where a move left the route. Nothing when the level was
// told, not walked.
#include "game/foundation/Engine.h"
#include "game/foundation/Point.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class Mesh;
} // namespace engine

namespace game {

class Map2D;

class WalkPathOnMap : public Component {
public:
    // Scene-configured.
    std::shared_ptr<engine::Material> m_routeMaterial;
    std::shared_ptr<engine::Material> m_pathMaterial;
    std::shared_ptr<engine::Material> m_wrongMaterial;
    float m_width = 0.07f;   // of both lines, in map units (a tile is one)
    float m_offset = 0.09f;  // each line's distance from the rooms' centres, on either side
    float m_dash = 0.14f;    // the path's dashes and
    float m_gap = 0.09f;     // the gaps between them
    float m_cross = 0.32f;   // the wrong move's cross
    float m_lift = 0.03f;    // above the tiles

    // The lines between the centres of `rooms` (as the map places them), shifted sideways by
    // `offset`; dashed when `dash` > 0. Exposed for tests.
    static void AddLine(engine::Mesh& mesh, const std::vector<Vec3>& points, float width, float offset, float dash,
                        float gap);

protected:
    void Update() override;

private:
    void Draw(Map2D& map, const std::vector<Point>& route, const std::vector<Point>& walk);
    bool m_isDrawn = false;
};

} // namespace game
