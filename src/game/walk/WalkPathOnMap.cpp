/*
 * Draws a finished walk over the 2D map, once per component. Update waits for the Map2D on the
 * same object to be initialized, then takes the route and the walked rooms from WalkState and
 * hands them to Draw. Draw builds three meshes (route line, walked path, crosses) out of flat
 * quads, each on a child object with its own material.
 */
#include "game/walk/WalkPathOnMap.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameflow/GameStateManager.h"
#include "game/maze/Map2D.h"
#include "game/walk/WalkState.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

const engine::Color kWhite(1, 1, 1, 1);
const Vec3 kUp(0, 1, 0);

// A flat strip from a to b, `width` wide, facing up.
void Strip(engine::Mesh& mesh, const Vec3& a, const Vec3& b, float width) {
    const Vec3 along = b - a;
    // Points that coincide have no direction, and normalizing the zero cross product below would
    // give NaN corners.
    if (glm::length(along) < 1e-4f) return;
    const Vec3 side = glm::normalize(glm::cross(kUp, along)) * (width / 2);
    mesh.AddQuad(a - side, b - side, b + side, a + side, kUp, kWhite);
}

} // namespace

// Each leg between two neighbouring points is built on its own, so fewer than two points add
// nothing and the dashes start afresh at every corner.
void WalkPathOnMap::AddLine(engine::Mesh& mesh, const std::vector<Vec3>& points, float width, float offset, float dash,
                            float gap) {
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 a = points[i - 1], b = points[i];
        const Vec3 along = b - a;
        const float length = glm::length(along);
        if (length < 1e-4f) continue;
        const Vec3 dir = along / length;
        // The side depends on the way the leg runs: with a positive offset, a leg along +x shifts
        // to -z and one along +z to +x. Draw gives the two lines opposite signs, which keeps them
        // apart where both run the same way.
        const Vec3 shift = glm::normalize(glm::cross(kUp, along)) * offset;
        // Each leg reaches a little past the rooms' centres, so the corners close.
        const Vec3 from = a + shift - dir * (width / 2), to = b + shift + dir * (width / 2);
        if (dash <= 0) {
            Strip(mesh, from, to, width);
            continue;
        }
        const float total = length + width;
        // The last dash is cut at the leg's end. With the default sizes a leg of length 1 has a
        // total of 1.07, and dashes start at 0, 0.23, 0.46, 0.69 and 0.92. The sum of dash and gap
        // must stay above 0, or the loop would not advance.
        for (float s = 0; s < total; s += dash + gap)
            Strip(mesh, from + dir * s, from + dir * std::min(s + dash, total), width);
    }
}

void WalkPathOnMap::Update() {
    if (m_isDrawn) return;
    auto* map = gameObject().GetComponent<Map2D>();
    if (!map || !map->IsInitialized) return;
    // Set before the walk is looked up, so a level without a walk result is checked once and not
    // on every frame.
    m_isDrawn = true;
    GameStateManager* gsm = GameStateManager::Find();
    const WalkState* walk = gsm ? gsm->State<WalkState>() : nullptr;
    if (!walk || !walk->Result() || walk->Walk().empty()) return;
    Draw(*map, walk->Route(), walk->Walk());
}

void WalkPathOnMap::Draw(Map2D& map, const std::vector<Point>& route, const std::vector<Point>& walk) {
    const auto centres = [&](const std::vector<Point>& rooms) {
        std::vector<Vec3> points;
        for (Point p : rooms) points.push_back(map.GetTilePosition(p) + kUp * m_lift);
        return points;
    };
    const auto add = [&](const char* name, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
        SceneObject* o = World::Current().CreateObject(name);
        o->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
        o->transform().SetParent(&transform(), true);
    };
    auto routeMesh = std::make_shared<engine::Mesh>("WalkRouteLine");
    // A dash of 0 makes the route solid.
    AddLine(*routeMesh, centres(route), m_width, -m_offset, 0, 0);
    add("RouteLine", routeMesh, m_routeMaterial);
    auto pathMesh = std::make_shared<engine::Mesh>("WalkPathLine");
    AddLine(*pathMesh, centres(walk), m_width, m_offset, m_dash, m_gap);
    add("WalkedPath", pathMesh, m_pathMaterial);
    // A cross where a move left the route: on the room it left from.
    auto crosses = std::make_shared<engine::Mesh>("WalkWrongMoves");
    const auto onRoute = [&](Point p) { return std::find(route.begin(), route.end(), p) != route.end(); };
    for (size_t i = 1; i < walk.size(); ++i) {
        // The same test by which WalkScore::Of counts wrong turns: further moves off the route add
        // no cross, nor does the move back onto it.
        if (!onRoute(walk[i - 1]) || onRoute(walk[i])) continue;
        // Twice the lines' lift, so the crosses lie above them.
        const Vec3 c = map.GetTilePosition(walk[i - 1]) + kUp * (m_lift * 2);
        // Half the side of the square whose diagonals form the cross: 0.32 gives corners 0.16 from
        // the centre along x and z.
        const float r = m_cross / 2;
        Strip(*crosses, c + Vec3(-r, 0, -r), c + Vec3(r, 0, r), m_width * 1.4f);
        Strip(*crosses, c + Vec3(-r, 0, r), c + Vec3(r, 0, -r), m_width * 1.4f);
    }
    add("WrongMoves", crosses, m_wrongMaterial);
}

} // namespace game
