#pragma once
// The answer's map view. The answer camera's place is put at the height from which this maze's 2D
// map fills the map's area of the screen (higher for a large maze, lower for a small one), and on a
// flat screen the main camera draws into that area only while the answer is shown (the layout's
// map area: the dock with the camera image and the level-clear window and the subtitle band are
// beside it, so they never hide a tile). In the viewer, where each eye is drawn whole and the head
// turns the camera inside the rig, the rig looks straight down at the map instead, so that a level
// gaze finds the map in front of the player, and the camera stands higher and off the map's centre
// so that the map fills the same area of the eye's view, clear of the dock and the subtitle band
// drawn over it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "scenes/answer/AnswerLayout.h"

namespace game {
class Map2D;
}

namespace scenes::answer {

class AnswerMapView : public engine::Component {
public:
    float fieldOfView = 70;      // degrees, vertical
    float margin = 1.4f;         // tiles around the map
    float minHeight = 3, maxHeight = 9;
    float viewerMaxHeight = 16;  // the viewer's camera stands higher, as it sees the map in part of its view
    float mapHeight = 0;         // world height of the map's tiles

    // The height over the map that shows `rows` × `columns` tiles (one unit each) with the margin,
    // in a view of `aspect` (width / height).
    float HeightFor(int rows, int columns, float aspect) const;

    // In the viewer: the height over the map, and the camera's offset from the map's centre (x, z),
    // that show the map in `area` of a whole `view` (canvas units) as `heightForArea` would show it
    // in a view of the area's own shape.
    struct ViewerFraming {
        float height = 0;
        engine::Vec2 offset{0, 0};
    };
    ViewerFraming FrameInViewer(const Area& area, engine::Vec2 view, float heightForArea) const;

protected:
    void Update() override;

private:
    bool m_heightSet = false;
    engine::Ref<AnswerLayout> m_layout;
    engine::Ref<game::Map2D> m_map;
};

} // namespace scenes::answer
