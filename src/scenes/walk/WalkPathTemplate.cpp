/*
 * Puts a WalkPathOnMap component on the map's root and gives it its materials and measures; no
 * line is made here.
 */
#include "scenes/walk/WalkPathTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "game/walk/WalkPathOnMap.h"
#include "scenes/config/Walk.h"

namespace scenes::walk {

namespace {
// Unlit keeps the colour the same under any scene light, and double-sided shows a line whichever
// way its faces turn. Each call makes a new material, so the three colours stay independent.
std::shared_ptr<engine::Material> Ink(const char* name, engine::Color colour) {
    auto material = std::make_shared<engine::Material>(name, engine::ShaderKind::Unlit);
    material->doubleSided = true;
    material->SetColor(colour);
    return material;
}
} // namespace

void AddWalkPath(engine::SceneObject& mapRoot) {
    auto& path = mapRoot.AddComponent<game::WalkPathOnMap>();
    path.m_routeMaterial = Ink("WalkRouteLine", config::kMapRouteColour);
    path.m_pathMaterial = Ink("WalkPathLine", config::kMapWalkColour);
    path.m_wrongMaterial = Ink("WalkWrongMove", config::kMapWrongMoveColour);
    path.m_width = config::kMapLineWidth;
    path.m_offset = config::kMapLineOffset;
    path.m_dash = config::kMapDash;
    path.m_gap = config::kMapGap;
    path.m_cross = config::kMapCross;
}

} // namespace scenes::walk
