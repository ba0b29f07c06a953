#include "scenes/maze/MazeLook.h"

#include "art/Props.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/VisibilityCell.h"
#include "game/maze/RoomGeometry.h"
#include "scenes/maze/MazeTemplates.h"

namespace scenes::maze {
namespace {

using engine::SceneObject;
using engine::Vec3;
using game::Room;

void LookOfRoom(SceneObject& model, Room::RoomType shape) {
    engine::World& w = model.GetWorld();
    const art::RoomStyle style = MazeRoomStyle();
    // The shell goes below the structure's "Walls", so the model's own children keep their order
    // (the goal room drops the model's last child, its centre piece).
    engine::Transform* walls = model.transform().Find("Walls");
    if (!walls) {
        engine::Log::Warning("Room model without Walls: its look hangs from the model itself");
        walls = &model.transform();
    }
    SceneObject* look = art::BuildRoomShell(w, walls, shape, style);
    // Everything of the room (its centre piece, items) is hidden with it when no doorway shows it.
    if (auto* cell = look->GetComponent<engine::VisibilityCell>()) cell->SetContentsRoot(model.transform());
    if (engine::Transform* centre = model.transform().Find("CentrePiece")) art::BuildFloorMedallion(w, centre, style);
}

// The props are made for a person's size; in the maze's rooms they stand at this scale.
constexpr float kPropScale = 0.6f;

void LookOfMarker(SceneObject& marker, MarkerKind kind, int index) {
    engine::World& w = marker.GetWorld();
    SceneObject* look = nullptr;
    switch (kind) {
    case MarkerKind::Start: look = art::BuildStartMarker(w, &marker.transform()); break;
    case MarkerKind::Goal: look = art::BuildGoalMarker(w, &marker.transform()); break;
    case MarkerKind::Unique: look = art::BuildUniqueObject(w, &marker.transform(), index); break;
    case MarkerKind::GhostLocator: return; // the ghost itself shows where it is
    }
    look->transform().SetLocalScale(Vec3(kPropScale));
}

} // namespace

art::RoomStyle MazeRoomStyle() {
    art::RoomStyle s;
    s.size = game::room::kSize;
    s.height = game::room::kHeight;
    s.wallThickness = game::room::kWallThickness;
    s.doorWidth = game::room::kDoorWidth;
    s.doorHeight = game::room::kDoorHeight;
    s.colliders = false; // the templates have their own
    return s;
}

void InstallMazeLook() {
    Look().room = &LookOfRoom;
    Look().marker = &LookOfMarker;
}

} // namespace scenes::maze
