#pragma once
// Puts the answer camera's place at the height from which the 2D map of this maze fills the
// view: higher for a large maze, lower for a small one.
#include "engine/core/Component.h"

namespace scenes::answer {

class AnswerCameraHeight : public engine::Component {
public:
    float fieldOfView = 70;  // degrees, vertical
    float aspect = 16.0f / 9.0f;
    float margin = 1.4f;     // tiles around the map
    float minHeight = 3, maxHeight = 9;
    float mapHeight = 0;     // world height of the map's tiles

    // The height over the map that shows `rows` × `columns` tiles (one unit each) with the margin.
    float HeightFor(int rows, int columns) const;

protected:
    void Update() override;
};

} // namespace scenes::answer
