/*
 * Polls each frame until the map is initialized, then sets its own object's height once and
 * disables itself.
 */
#include "scenes/answer/AnswerCameraHeight.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/maze/Map2D.h"

#include <algorithm>
#include <cmath>

namespace scenes::answer {

float AnswerCameraHeight::HeightFor(int rows, int columns) const {
    const float halfTan = std::tan(glm::radians(fieldOfView * 0.5f));
    const float forRows = (static_cast<float>(rows) + 2 * margin) / (2 * halfTan);
    const float forColumns = (static_cast<float>(columns) + 2 * margin) / (2 * halfTan * aspect);
    return std::clamp(std::max(forRows, forColumns), minHeight, maxHeight);
}

void AnswerCameraHeight::Update() {
    // Once the map has its tiles; the answer camera reads the height during the countdown.
    auto* map = gameObject().GetWorld().FindObjectOfType<game::Map2D>();
    if (!map || !map->IsInitialized) return;
    engine::Vec3 p = transform().Position();
    p.y = mapHeight + HeightFor(map->NumberOfRows(), map->NumberOfColumns());
    transform().SetPosition(p);
    SetEnabled(false);
}

} // namespace scenes::answer
