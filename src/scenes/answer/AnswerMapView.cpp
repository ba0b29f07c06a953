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

AnswerMapView::ViewerFraming AnswerMapView::FrameInViewer(const Area& area, engine::Vec2 view, float heightForArea) const {
    // The area is a share of the eye's view: from that much higher the map fills the share alone.
    const engine::Vec2 share = area.size / view;
    ViewerFraming f;
    f.height = std::min(heightForArea / share.y, viewerMaxHeight);
    // Looking straight down with the map's up at the top of the view: the view's up is the world's
    // +z and its right +x, so the camera moves against the way the area's centre lies off the view's.
    const float seenHigh = 2 * f.height * std::tan(glm::radians(fieldOfView * 0.5f));
    const engine::Vec2 seen{seenHigh * view.x / view.y, seenHigh};
    f.offset = -(area.Centre() / view - engine::Vec2(0.5f)) * seen;
    return f;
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
    // A flat screen draws the map into its area; the viewer draws each eye whole, with the dock and
    // the subtitle band over it, so there the map is framed into its area of the eye's view.
    const bool flat = !engine::Input::HeadMountedViewer();
    const Area area = LayOutAnswerScreen(canvas).map;
    if (!m_heightSet) {
        // Once; the answer camera reads its place during the countdown.
        const float height = HeightFor(map->NumberOfRows(), map->NumberOfColumns(), area.size.x / area.size.y);
        engine::Vec3 p = transform().Position();
        if (flat) {
            p.y = mapHeight + height;
        } else {
            const ViewerFraming f = FrameInViewer(area, canvas, height);
            const engine::Vec3 origin = map->transform().Position();
            p = {origin.x + f.offset.x, mapHeight + f.height, origin.z + f.offset.y};
        }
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
