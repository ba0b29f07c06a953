#pragma once
// One tile of the 2D answer map. It starts small (invisible at the default zero scale) and pops up
// to full size with a bouncing scale when the route reaches it; its viewpoint marker, if any, is
// shown then and grows with it.
#include "engine/tween/Easing.h"
#include "game/foundation/Engine.h"

#include <vector>

namespace game {

class MapTile2D : public Component {
public:
    // Scene-configured.
    float m_scaleDuration = 1.0f;
    Vec3 m_defaultRotation{0, 0, 0};
    Vec3 m_targetScale{1, 1, 1};
    engine::EaseType m_easeType = engine::EaseType::EaseInBounce;
    // Where the room's item markers go, in the order of the room's items.
    std::vector<Ref<SceneObject>> m_itemSlots;

    Ref<SceneObject> LocatorUI;

    bool IsScaling() const { return m_isScaling; }

    void Setup() { m_isScaling = false; }
    void Popup();
    void OnPopupComplete();
    // Turns the tile by m_defaultRotation.x degrees about its own x axis.
    void DoDefaultRotation();

protected:
    void Update() override;

private:
    void ScaleMarker();

    bool m_isScaling = false;
};

} // namespace game
