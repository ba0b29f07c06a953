/*
 * Turns room codes and marker kinds into templates that build scene objects on demand.
 * RoomTemplates makes a template for each code 0–14; running one builds the floor slab, the
 * connectors and a Room, which is handed the model template of its shape. RoomModelTemplate builds
 * walls, locators and the centre piece in the shape's base orientation. The model and marker
 * builders end by calling the hooks in the shared Look(), so these must be set before a template
 * runs, though not before it is made.
 */
#include "scenes/maze/MazeTemplates.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/LayerDefine.h"
#include "game/gameflow/CameraLocator.h"
#include "game/gameflow/GhostLocator.h"
#include "game/maze/ItemCreator.h"
#include "game/maze/RoomConnector.h"
#include "game/maze/RoomCodes.h"

#include <string>

namespace scenes::maze {

using engine::SceneObject;
using engine::Vec3;
using game::Directions;
using game::Room;
using game::TagDefine;

// One instance for the whole program, made on first use; its hooks start null, and the builders
// then leave the bare structure.
MazeLook& Look() {
    static MazeLook look;
    return look;
}

Vec3 SideAxis(Directions d) {
    switch (d) {
    case Directions::Up: return {0, 0, 1};
    case Directions::Down: return {0, 0, -1};
    case Directions::Right: return {1, 0, 0};
    default: return {-1, 0, 0};
    }
}

namespace {

namespace room = game::room;

SceneObject* Child(SceneObject& parent, const std::string& name) {
    return parent.GetWorld().CreateObject(name, &parent.transform());
}

// A wall piece along a side: `along` is the offset along the wall, `width` its length.
void AddWallPiece(SceneObject& walls, Directions side, float along, float width, float bottom, float height,
                  const std::string& name) {
    const Vec3 axis = SideAxis(side);
    // The tangent runs clockwise seen from above: Up gives (1, 0, 0), Right gives (0, 0, -1).
    const Vec3 tangent(axis.z, 0, -axis.x);
    // Places the piece's centre half a thickness inside the cell, so its outer face lies on the
    // cell's edge and neighbouring rooms' walls stand back to back.
    const float inset = room::kSize / 2 - room::kWallThickness / 2;
    SceneObject* piece = Child(walls, name);
    piece->SetLayer(game::LayerDefine::ROOM);
    piece->transform().SetLocalPosition(axis * inset + tangent * along + Vec3(0, bottom + height / 2, 0));
    auto& box = piece->AddComponent<engine::BoxCollider>();
    // The piece itself is not rotated, so the box takes its length along x for Up and Down and
    // along z for Right and Left.
    const bool alongX = axis.x == 0;
    box.size = alongX ? Vec3(width, height, room::kWallThickness) : Vec3(room::kWallThickness, height, width);
}

void BuildWalls(SceneObject& model, Room::RoomType shape) {
    SceneObject* walls = Child(model, "Walls");
    const game::OpenSides open = game::BaseOpenings(shape);
    for (Directions side : {Directions::Up, Directions::Right, Directions::Down, Directions::Left}) {
        const std::string name = std::string("Wall") + std::to_string(static_cast<int>(side));
        if (!open.Has(side)) {
            AddWallPiece(*walls, side, 0, room::kSize, 0, room::kHeight, name);
            continue;
        }
        // What the doorway leaves is split in two. With a size of 4 and a door of 1, each jamb
        // would be 1.5 wide and centred 1.25 from the middle, covering 0.5 to 2.
        const float jamb = (room::kSize - room::kDoorWidth) / 2;
        const float offset = room::kDoorWidth / 2 + jamb / 2;
        AddWallPiece(*walls, side, -offset, jamb, 0, room::kHeight, name + "_JambA");
        AddWallPiece(*walls, side, offset, jamb, 0, room::kHeight, name + "_JambB");
        AddWallPiece(*walls, side, 0, room::kDoorWidth, room::kDoorHeight, room::kHeight - room::kDoorHeight, name + "_Lintel");
    }
}

} // namespace

engine::Prefab RoomModelTemplate(Room::RoomType shape) {
    return engine::Prefab("RoomModel" + std::to_string(static_cast<int>(shape)), [shape](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* model = w.CreateObject("RoomModel", parent);
        model->SetLayer(game::LayerDefine::ROOM);
        model->AddComponent<game::ItemCreator>();
        BuildWalls(*model, shape);
        SceneObject* camera = Child(*model, "CameraLocator");
        camera->SetTag(TagDefine::CAMERA_LOCATOR);
        // The viewpoint stands on the floor at the room's centre; the viewer rig lifts its camera to eye height.
        camera->transform().SetLocalPosition(Vec3(0, 0, 0));
        camera->AddComponent<game::CameraLocator>();
        Child(*model, "Locator_ceiling")->transform().SetLocalPosition(Vec3(0, room::kHeight, 0));
        // Item spots in the four floor corners, clear of the doorways.
        const float c = room::kSize / 2 - 0.6f;
        const Vec3 spots[4] = {{-c, 0, c}, {c, 0, c}, {c, 0, -c}, {-c, 0, -c}};
        for (int i = 0; i < 4; ++i) {
            SceneObject* spot = Child(*model, "ItemsLocator");
            spot->SetTag(TagDefine::ITEM_LOCATOR);
            spot->transform().SetLocalPosition(spots[i]);
        }
        // Last child: the centre piece, which the goal room drops so the goal marker stands free.
        Child(*model, "CentrePiece");
        // The hook gets the model with all its children in place; an object it added to the root
        // itself would become the last child instead of the centre piece.
        if (Look().room) Look().room(*model, shape);
        return model;
    });
}

std::vector<engine::Prefab> RoomTemplates() {
    // Sized 16 so that a code of 15 still finds an entry, an empty one.
    std::vector<engine::Prefab> rooms(16);
    for (int code = 0; code < 15; ++code) {
        const game::RoomCode& entry = game::RoomCodeOf(code);
        const Room::RoomType shape = entry.shape;
        const float yaw = entry.yaw;
        rooms[static_cast<size_t>(code)] = engine::Prefab("Room" + std::to_string(code), [code, shape, yaw](engine::Transform* parent) {
            engine::World& w = engine::World::Current();
            SceneObject* root = w.CreateObject("Room" + std::to_string(code), parent);
            root->SetTag(TagDefine::ROOM);
            root->SetLayer(game::LayerDefine::ROOM);
            // The connectors below are placed for the unturned shape and get their map direction
            // from this yaw.
            root->transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
            // The floor slab: what marks the cell as this room for overlap tests.
            auto& floor = root->AddComponent<engine::BoxCollider>();
            // Sinks the slab by half its thickness so that its top lies at height 0.
            floor.center = Vec3(0, -room::kWallThickness / 2, 0);
            floor.size = Vec3(room::kSize, room::kWallThickness, room::kSize);
            SceneObject* connectors = Child(*root, "RoomConnectorRoot");
            connectors->SetTag(TagDefine::ROOM_CONNECTOR_ROOT);
            connectors->transform().SetLocalPosition(Vec3(0, kConnectorHeight, 0));
            for (Directions side : game::BaseOpenings(shape)) {
                SceneObject* c = Child(*connectors, "RoomConnector");
                c->SetTag(TagDefine::ROOM_CONNECTOR);
                // On the cell's edge, so the facing connectors of two neighbours one room size
                // apart meet at the same point.
                c->transform().SetLocalPosition(SideAxis(side) * (room::kSize / 2));
                c->AddComponent<game::RoomConnector>();
            }
            auto& room = root->AddComponent<Room>();
            room.Type = shape;
            room.m_connectorRoot = connectors;
            // Only the template is stored; no model is built at this point.
            room.m_roomModelTemplate = RoomModelTemplate(shape);
            return root;
        });
    }
    return rooms;
}

engine::Prefab MarkerTemplate(MarkerKind kind, int index) {
    // Indexed by the enum's value, so the order must match MarkerKind.
    static const char* names[] = {"StartMarker", "GoalMarker", "GhostLocator", "UniqueObject"};
    std::string name = names[static_cast<int>(kind)];
    if (kind == MarkerKind::Unique) name += std::to_string(index);
    return engine::Prefab(name, [kind, index, name](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* o = w.CreateObject(name, parent);
        if (kind == MarkerKind::GhostLocator) {
            o->SetTag(TagDefine::GHOST_LOCATOR);
            o->AddComponent<game::GhostLocator>();
        }
        if (Look().marker) Look().marker(*o, kind, index);
        return o;
    });
}

std::vector<engine::Prefab> UniqueObjectTemplates(int count) {
    std::vector<engine::Prefab> out;
    for (int i = 0; i < count; ++i) out.push_back(MarkerTemplate(MarkerKind::Unique, i));
    return out;
}

} // namespace scenes::maze
