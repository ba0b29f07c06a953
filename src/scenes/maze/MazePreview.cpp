/*
 * Builds a whole maze at once from a map table and sets up a camera to look at it.
 * BuildMazePreview installs the look, walks the table row by row, places a room with its markers
 * for each usable cell and gathers the viewpoints; the struct it returns carries the measures
 * ViewFromAbove needs to frame the maze. ViewFromAbove hides the world's ceilings, turns off its
 * fog and adds a light, so it belongs after the build and once per scene.
 */
#include "scenes/maze/MazePreview.h"

#include "art/RoomModel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/maze/MapData.h"
#include "game/maze/Room.h"
#include "game/maze/RoomGeometry.h"
#include "scenes/maze/MazeLook.h"
#include "scenes/maze/MazeTemplates.h"

#include <algorithm>

namespace scenes::maze {

using engine::Vec3;

MazePreview BuildMazePreview(engine::World& w, const game::MapData& map) {
    InstallMazeLook();
    MazePreview out;
    out.spacing = game::room::kSize;
    const auto rooms = RoomTemplates();
    const auto start = MarkerTemplate(MarkerKind::Start);
    const auto goal = MarkerTemplate(MarkerKind::Goal);
    for (int y = 0; y < map.NumRows(); ++y)
        for (int x = 0; x < map.NumColumns(); ++x) {
            const auto& cell = map.GetData(x, y);
            // Codes index the template list, whose entry 15 is empty, so the range test has to
            // come before the lookup and the lookup before Instantiate.
            if (cell.IsEmptyRoom() || cell.Type < 0 || cell.Type >= static_cast<int>(rooms.size()) ||
                !rooms[static_cast<size_t>(cell.Type)])
                continue;
            const Vec3 pos(static_cast<float>(x) * out.spacing, 0, -static_cast<float>(y) * out.spacing);
            engine::SceneObject* o = w.Instantiate(rooms[static_cast<size_t>(cell.Type)], nullptr);
            o->transform().SetPosition(pos);
            auto* room = o->GetComponent<game::Room>();
            if (!room) continue;
            room->IsCreateRoom = !cell.IsGoal();
            room->IsTarget = cell.IsStart() || cell.IsGoal();
            room->CameraLocatorID = cell.HasCameraLocator() ? cell.LocatorID() : -1;
            // Markers are made without a parent, so the room's yaw does not turn them; a cell that
            // is both start and goal gets the start marker.
            if (cell.IsStart() || cell.IsGoal()) w.Instantiate(cell.IsStart() ? start : goal, nullptr)->transform().SetPosition(pos);
            if (cell.HasUniqueObject() && map.IsUniqueEnabled()) {
                room->UniqueType = cell.UniqueObjectID();
                w.Instantiate(MarkerTemplate(MarkerKind::Unique, cell.UniqueObjectID()), nullptr)
                    ->transform()
                    .SetPosition(pos);
            }
            if (cell.HasCameraLocator())
                out.viewpoints.push_back({cell.LocatorID(), pos + Vec3(0, game::room::kEyeHeight, 0), room});
        }
    // Cells that share an ID keep their row-by-row order.
    std::stable_sort(out.viewpoints.begin(), out.viewpoints.end(), [](auto& a, auto& b) { return a.id < b.id; });
    const float cols = static_cast<float>(std::max(1, map.NumColumns())), rows = static_cast<float>(std::max(1, map.NumRows()));
    // Rooms stand at their cell's centre, so the middle is half of the last index: 5 columns put
    // it at 2 spacings, while the extent counts all 5. An empty map is measured as one cell.
    out.centre = Vec3((cols - 1) * out.spacing * 0.5f, 0, -(rows - 1) * out.spacing * 0.5f);
    out.extent = engine::Vec2(cols * out.spacing, rows * out.spacing);
    return out;
}

float ViewYawOf(const game::Room& room) { return room.GetStartRotation() + 90.0f; }

void ViewFromAbove(engine::World& w, engine::Camera& c, const MazePreview& maze, float aspect) {
    art::SetCeilingsVisible(w, false);
    c.transform().SetPosition(maze.centre + Vec3(0, 40, 0));
    c.transform().SetEulerAngles(Vec3(90, 0, 0));
    c.orthographic = true;
    // Half of the larger need, depth or width over aspect, plus a margin: 40 wide by 30 deep at
    // aspect 2 compares 30 with 20 and gives 15.9.
    c.orthographicSize = std::max(maze.extent.y, maze.extent.x / std::max(aspect, 0.1f)) * 0.53f;
    c.nearClip = 1;
    c.farClip = 80;
    engine::Renderer::Of(w).Settings().fog = false;
    // A cool light from above so the wall tops read as walls.
    engine::SceneObject* moon = w.CreateObject("Moonlight");
    moon->transform().SetEulerAngles(Vec3(70, 30, 0));
    auto& light = moon->AddComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    light.color = engine::Color(0.55f, 0.6f, 0.8f, 1);
    light.intensity = 0.35f;
}

} // namespace scenes::maze
