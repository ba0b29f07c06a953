#include "scenes/answer/AnswerMapView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/gameflow/GameStateManager.h"
#include "game/maze/Map2D.h"
#include "scenes/answer/AnswerLayout.h"

#include <algorithm>
#include <cmath>

namespace scenes::answer {

namespace {
constexpr float kStraightDown = 90; // a pitch, in degrees
}

float AnswerMapView::HeightFor(int rows, int columns, float aspect) const {
    const float halfTan = std::tan(glm::radians(fieldOfView * 0.5f));
    const float forRows = (static_cast<float>(rows) + 2 * margin) / (2 * halfTan);
    const float forColumns = (static_cast<float>(columns) + 2 * margin) / (2 * halfTan * aspect);
    return std::clamp(std::max(forRows, forColumns), minHeight, maxHeight);
}

void AnswerMapView::Update() {
    game::GameStateManager* manager = game::GameStateManager::Find();
    using States = game::GameStateManager::States;
    // The map and the answer interface are made on the way to the answer: until then there is
    // nothing to look for (a search of the whole scene every frame of the viewing was most of a
    // frame's work).
    if (!manager || manager->CurrentState() != States::Answer) return;
    engine::World& world = gameObject().GetWorld();
    if (!m_layout) m_layout = world.FindObjectOfType<AnswerLayout>();
    if (!m_map) m_map = world.FindObjectOfType<game::Map2D>();
    game::Map2D* map = m_map.Get();
    if (!m_layout || !map || !map->IsInitialized) return;
    const engine::Vec2 canvas = m_layout->CanvasSize();
    if (canvas.x <= 0 || canvas.y <= 0) return;
    // A flat screen draws the map into its area; the viewer keeps both eyes' full halves.
    const bool flat = !engine::Input::HeadMountedViewer();
    const Area area = flat ? LayOutAnswerScreen(canvas).map : Area{{0, 0}, canvas};
    if (!m_heightSet) {
        // Once; the answer camera reads the height during the countdown.
        engine::Vec3 p = transform().Position();
        p.y = mapHeight + HeightFor(map->NumberOfRows(), map->NumberOfColumns(), area.size.x / area.size.y);
        transform().SetPosition(p);
        m_heightSet = true;
    }
    // Every frame, so the map keeps its area when the window changes size (and, in the viewer, its
    // place ahead of the player whatever the rig was last turned to).
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    if (flat)
        camera->viewport = {area.min.x / canvas.x, area.min.y / canvas.y, area.size.x / canvas.x, area.size.y / canvas.y};
    else if (engine::Transform* rig = camera->transform().Parent())
        rig->SetRotation(engine::math::Euler(kStraightDown, 0, 0)); // the map's up at the top of the view
}

} // namespace scenes::answer
