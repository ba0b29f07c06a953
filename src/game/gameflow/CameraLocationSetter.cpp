#include "game/gameflow/CameraLocationSetter.h"

#include "game/gameflow/CameraLocator.h"
#include "game/gameflow/TagDefine.h"

#include <algorithm>

namespace game {

void CameraLocationSetter::CheckLocatorValidity() {
    ++m_checkCount;
    if (!m_locations.empty()) return;
    std::vector<SceneObject*> found = gameObject().GetWorld().FindObjectsWithTag(TagDefine::CAMERA_LOCATOR);
    auto id = [](SceneObject* o) {
        auto* l = o->GetComponent<CameraLocator>();
        return l ? l->ID() : -1;
    };
    // Rooms without a viewpoint remove their marker as they are built; those are not viewpoints.
    std::erase_if(found, [&](SceneObject* o) { return o->IsPendingDestroy() || id(o) < 0; });
    if (found.empty()) return;
    std::stable_sort(found.begin(), found.end(), [&](SceneObject* a, SceneObject* b) { return id(a) < id(b); });
    for (SceneObject* o : found) m_locations.emplace_back(o);
    transform().SetPositionAndRotation(found.front()->transform().Position(), found.front()->transform().Rotation());
}

} // namespace game
