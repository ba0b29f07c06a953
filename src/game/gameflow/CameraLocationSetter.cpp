#include "game/gameflow/CameraLocationSetter.h"

#include "game/gameflow/CameraLocator.h"
#include "game/gameflow/TagDefine.h"

#include <algorithm>

namespace game {

void CameraLocationSetter::CheckLocatorValidity() {
    ++m_checkCount;
    if (!m_locations.empty()) return;
    std::vector<SceneObject*> found = gameObject().GetWorld().FindObjectsWithTag(TagDefine::CAMERA_LOCATOR);
    if (found.empty()) return;
    auto id = [](SceneObject* o) {
        auto* l = o->GetComponent<CameraLocator>();
        return l ? l->ID() : 0;
    };
    std::stable_sort(found.begin(), found.end(), [&](SceneObject* a, SceneObject* b) { return id(a) < id(b); });
    for (SceneObject* o : found) m_locations.emplace_back(o);
    transform().SetPositionAndRotation(found.front()->transform().Position(), found.front()->transform().Rotation());
}

} // namespace game
