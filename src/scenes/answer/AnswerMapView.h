#pragma once
// The layout of the answer's map view. The answer camera's place is put at the height from which
// this maze's 2D map fills the view (higher for a large maze, lower for a small one), and on a flat
// screen the main camera draws into the left part of the screen while the answer is shown, so the
// map is never under the camera image, which has the strip on the right to itself.
#include "engine/core/Component.h"

namespace scenes::answer {

class AnswerMapView : public engine::Component {
public:
    float fieldOfView = 70;      // degrees, vertical
    float screenAspect = 16.0f / 9.0f;
    float viewportWidth = 0.7f;  // share of the screen's width the map is drawn in (flat screen)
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
};

} // namespace scenes::answer
