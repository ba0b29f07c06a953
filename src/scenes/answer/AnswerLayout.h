#pragma once
// Where the answer screen's parts go on a canvas of a given size. The map takes the largest area
// the screen leaves it and is centred in it; beside it (below it on a tall screen) a dock holds the
// camera image, the map's legend and one slot where the countdown, the level-clear window and then
// the after-answer buttons appear in turn, so none of them ever covers a tile and the whole route
// stays in view while the player answers. The subtitles run on their band under the map.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

namespace scenes::answer {

// A rectangle in canvas units, from the canvas' bottom-left corner.
struct Area {
    engine::Vec2 min{0, 0};
    engine::Vec2 size{0, 0};
    engine::Vec2 Centre() const { return min + size * 0.5f; }
    engine::Vec2 Max() const { return min + size; }
};

struct AnswerScreenLayout {
    bool portrait = false;
    Area map;         // the map is drawn here (the main camera's viewport)
    Area subtitle;    // the band under the map
    Area cameraImage; // the 3D adventurer's picture, 16:9
    Area legend;
    Area slot;        // the countdown, then the level-clear window, then the after-answer buttons
};
AnswerScreenLayout LayOutAnswerScreen(engine::Vec2 canvas);

// Keeps the answer interface's parts in their areas, again whenever the window's size changes.
class AnswerLayout : public engine::Component {
public:
    engine::Ref<engine::SceneObject> m_cameraImage, m_legend, m_slot, m_subtitleBand, m_subtitle;

    // The size of the interface's canvas (on the same object), in canvas units.
    engine::Vec2 CanvasSize() const;

protected:
    void LateUpdate() override;

private:
    engine::Vec2 m_applied{0, 0};
};

} // namespace scenes::answer
