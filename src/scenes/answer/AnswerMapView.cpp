#include "scenes/answer/AnswerMapView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/gameflow/GameStateManager.h"
#include "game/maze/Map2D.h"

#include <algorithm>
#include <cmath>

namespace scenes::answer {

float AnswerMapView::HeightFor(int rows, int columns, float aspect) const {
    const float halfTan = std::tan(glm::radians(fieldOfView * 0.5f));
    const float forRows = (static_cast<float>(rows) + 2 * margin) / (2 * halfTan);
    const float forColumns = (static_cast<float>(columns) + 2 * margin) / (2 * halfTan * aspect);
    return std::clamp(std::max(forRows, forColumns), minHeight, maxHeight);
}

void AnswerMapView::Update() {
    // The viewer keeps both eyes' full halves; a flat screen gives the camera image its strip.
    const bool flat = !engine::Input::HeadMountedViewer();
    const float width = flat ? viewportWidth : 1.0f;
    game::GameStateManager* manager = game::GameStateManager::Find();
    using States = game::GameStateManager::States;
    // The map is made on the way to the answer: until then there is nothing to look for (a search
    // of the whole scene every frame of the viewing was most of a frame's work).
    if (!manager || (manager->CurrentState() != States::WaitAnswer && manager->CurrentState() != States::Answer)) return;
    if (!m_heightSet) {
        // Once the map has its tiles; the answer camera reads the height during the countdown.
        auto* map = gameObject().GetWorld().FindObjectOfType<game::Map2D>();
        if (!map || !map->IsInitialized) return;
        engine::Vec3 p = transform().Position();
        p.y = mapHeight + HeightFor(map->NumberOfRows(), map->NumberOfColumns(), screenAspect * width);
        transform().SetPosition(p);
        m_heightSet = true;
    }
    if (manager->CurrentState() != States::Answer) return;
    if (engine::Camera* camera = engine::Camera::Main(); camera && flat) camera->viewport = {0, 0, width, 1};
    SetEnabled(false);
}

} // namespace scenes::answer
