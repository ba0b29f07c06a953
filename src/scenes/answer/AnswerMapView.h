#pragma once
// The answer's map view. The answer camera's place is put at the height from which this maze's 2D
// map fills the map's area of the screen (higher for a large maze, lower for a small one), and on a
// flat screen the main camera draws into that area only while the answer is shown (the layout's
// map area: the dock with the camera image and the level-clear window and the subtitle band are
// beside it, so they never hide a tile). In the viewer, where each eye is drawn whole and the head
// turns the camera inside the rig, the rig looks straight down at the map instead, so that a level
// gaze finds the map in front of the player.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {
class Map2D;
}

namespace scenes::answer {

class AnswerLayout;

class AnswerMapView : public engine::Component {
public:
    float fieldOfView = 70;      // degrees, vertical
    float margin = 1.4f;         // tiles around the map
    float minHeight = 3, maxHeight = 9;
    float mapHeight = 0;         // world height of the map's tiles

    // The height over the map that shows `rows` × `columns` tiles (one unit each) with the margin,
    // in a view of `aspect` (width / height).
    float HeightFor(int rows, int columns, float aspect) const;

protected:
    void Update() override;

private:
    bool m_heightSet = false;
    engine::Ref<AnswerLayout> m_layout;
    engine::Ref<game::Map2D> m_map;
};

} // namespace scenes::answer
