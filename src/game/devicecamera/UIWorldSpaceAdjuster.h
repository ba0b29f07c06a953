#pragma once
// Keeps a UI element over a point of the 3D scene: each frame the followed object's screen point,
// less a quarter of the UI root's size, plus an offset, becomes the element's anchored position.
#include "game/foundation/Engine.h"

namespace engine {
class RectTransform;
}

namespace game {

class UIWorldSpaceAdjuster : public Component {
public:
    Ref<SceneObject> ToFollow;

    void Setup(SceneObject* toFollow, engine::RectTransform* canvasTransform, const Vec2& offset);

protected:
    void Update() override;

private:
    Vec2 m_offset{0, 0};
    Ref<engine::RectTransform> m_canvasTransform;
};

} // namespace game
