#include "art/MazeLook.h"

#include "art/Props.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/VisibilityCell.h"
#include "scenes/maze/MazeTemplates.h"

namespace art {
namespace {

using engine::SceneObject;
using engine::Vec3;
using game::Room;

RoomShape ShapeOf(Room::RoomType t) {
    switch (t) {
    case Room::RoomType::End: return RoomShape::End;
    case Room::RoomType::Straight: return RoomShape::Straight;
    case Room::RoomType::L: return RoomShape::L;
    case Room::RoomType::T: return RoomShape::T;
    case Room::RoomType::Cross: return RoomShape::Cross;
    default: return RoomShape::Empty;
    }
}

void LookOfRoom(SceneObject& model, Room::RoomType shape) {
    engine::World& w = model.GetWorld();
    const RoomStyle style = MazeRoomStyle();
    // The shell goes below the structure's "Walls", so the model's own children keep their order
    // (the goal room drops the model's last child, its centre piece).
    engine::Transform* walls = model.transform().Find("Walls");
    if (!walls) {
        engine::Log::Warning("Room model without Walls: its look hangs from the model itself");
        walls = &model.transform();
    }
    SceneObject* look = BuildRoomShell(w, walls, ShapeOf(shape), style);
    // Everything of the room (its centre piece, items) is hidden with it when no doorway shows it.
    if (auto* cell = look->GetComponent<engine::VisibilityCell>()) cell->SetContentsRoot(model.transform());
    if (engine::Transform* centre = model.transform().Find("CentrePiece")) BuildFloorMedallion(w, centre, style);
}

// The props are made for a person's size; in the maze's rooms they stand at this scale.
constexpr float kPropScale = 0.6f;

void LookOfMarker(SceneObject& marker, scenes::maze::MarkerKind kind, int index) {
    engine::World& w = marker.GetWorld();
    SceneObject* look = nullptr;
    switch (kind) {
    case scenes::maze::MarkerKind::Start: look = BuildStartMarker(w, &marker.transform()); break;
    case scenes::maze::MarkerKind::Goal: look = BuildGoalMarker(w, &marker.transform()); break;
    case scenes::maze::MarkerKind::Unique: look = BuildUniqueObject(w, &marker.transform(), index); break;
    case scenes::maze::MarkerKind::GhostLocator: return; // the ghost itself shows where it is
    }
    look->transform().SetLocalScale(Vec3(kPropScale));
}

} // namespace

RoomStyle MazeRoomStyle() {
    RoomStyle s;
    s.size = scenes::maze::kRoomSize;
    s.height = scenes::maze::kRoomHeight;
    s.wallThickness = scenes::maze::kWallThickness;
    s.doorWidth = scenes::maze::kDoorWidth;
    s.doorHeight = scenes::maze::kDoorHeight;
    s.colliders = false; // the templates have their own
    return s;
}

void InstallMazeLook() {
    scenes::maze::Look().room = &LookOfRoom;
    scenes::maze::Look().marker = &LookOfMarker;
}

} // namespace art
