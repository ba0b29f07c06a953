/*
 * Grows a map tile to its target size with a tween and copies its scale onto the viewpoint marker
 * meanwhile. Popup raises a flag and starts the tween, Update mirrors the scale while the flag
 * stands, and the tween's completion lowers it.
 */
#include "game/maze/MapTile2D.h"

#include "engine/tween/Tween.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/CameraLocatorUI.h"

namespace game {

void MapTile2D::Popup() {
    if (engine::math::Approximately(transform().LocalScale(), m_targetScale)) return;
    m_isScaling = true;
    engine::Tween::ScaleTo(gameObject(), {{"x", m_targetScale.x},
                                          {"y", m_targetScale.y},
                                          {"z", m_targetScale.z},
                                          {"time", LocalData::CurrentAccessibility().MotionSeconds(m_scaleDuration)},
                                          {"easetype", m_easeType},
                                          {"islocal", true},
                                          {"oncomplete", std::function<void()>(engine::WhileAlive(*this, [this] { OnPopupComplete(); }))}});
    if (LocatorUI) LocatorUI->SetActive(true);
}

void MapTile2D::OnPopupComplete() {
    m_isScaling = false;
    // One last copy is needed here: with the flag down Update copies no more, and the marker would
    // keep the scale of the last frame it followed.
    ScaleMarker();
}

void MapTile2D::DoDefaultRotation() { transform().Rotate({m_defaultRotation.x, 0, 0}); }

void MapTile2D::Update() {
    if (m_isScaling) ScaleMarker();
}

void MapTile2D::ScaleMarker() {
    auto* marker = LocatorUI ? LocatorUI->GetComponent<CameraLocatorUI>() : nullptr;
    if (marker && marker->m_label) marker->m_label->transform().SetLocalScale(transform().LocalScale());
}

} // namespace game
