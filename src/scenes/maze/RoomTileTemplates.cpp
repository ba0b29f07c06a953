/*
 * Builds the tiles for the room generator and fills a settings object with the default bag.
 * MakeTile does the work for open and closed tiles alike: it lays out a root with its marker box,
 * a connector at each given doorway, and a Room that gets a model template where one is wanted.
 * Doorways supplies the directions and ModelOf the model, which is borrowed from the maze's room
 * templates.
 */
#include "scenes/maze/RoomTileTemplates.h"

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/LayerDefine.h"
#include "game/maze/RoomConnector.h"
#include "game/maze/RoomSettings.h"
#include "scenes/maze/MazeTemplates.h"

#include <string>
#include <vector>

namespace scenes::maze {

using engine::SceneObject;
using engine::Vec3;
using game::Room;
using game::TagDefine;

namespace {

std::vector<Vec3> Doorways(Room::RoomType shape) {
    std::vector<Vec3> out;
    for (game::Directions side : game::BaseOpenings(shape)) out.push_back(SideAxis(side));
    return out;
}

// The reverse L is the L model turned a quarter to the left (its doorways Up, Left).
engine::Prefab ModelOf(Room::RoomType shape) {
    if (shape != Room::RoomType::ReverseL) return RoomModelTemplate(shape);
    const engine::Prefab l = RoomModelTemplate(Room::RoomType::L);
    return engine::Prefab("TileModelReverseL", [l](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* holder = w.CreateObject("RoomModel", parent);
        // The holder carries the turn, taking Up to Left and Right to Up, so the L model below it
        // keeps its own pose.
        holder->transform().SetLocalEulerAngles(Vec3(0, -90, 0));
        w.Instantiate(l, &holder->transform());
        return holder;
    });
}

engine::Prefab MakeTile(const std::string& name, Room::RoomType shape, std::vector<Vec3> doorways, bool withModel) {
    // The template outlives this call, so it holds copies of the name, shape and doorways.
    return engine::Prefab(name, [=](engine::Transform* parent) {
        engine::World& w = engine::World::Current();
        SceneObject* root = w.CreateObject(name, parent);
        root->SetTag(TagDefine::ROOM);
        root->SetLayer(game::LayerDefine::ROOM);
        auto& marker = root->AddComponent<engine::BoxCollider>();
        // Raised by half the height so that the box reaches from floor to ceiling.
        marker.center = Vec3(0, game::room::kHeight / 2, 0);
        marker.size = Vec3(2 * kTileMarkerHalf, game::room::kHeight, 2 * kTileMarkerHalf);
        SceneObject* connectors = w.CreateObject(kTileConnectorRoot, &root->transform());
        connectors->SetTag(TagDefine::ROOM_CONNECTOR_ROOT);
        for (const Vec3& d : doorways) {
            SceneObject* c = w.CreateObject("RoomConnector", &connectors->transform());
            c->SetTag(TagDefine::ROOM_CONNECTOR);
            // The directions are unit steps, so this is a full room size out, twice the distance
            // of the maze rooms' connectors.
            c->transform().SetLocalPosition(d * game::room::kSize);
            c->AddComponent<game::RoomConnector>();
        }
        auto& room = root->AddComponent<Room>();
        room.Type = shape;
        room.m_connectorRoot = connectors;
        if (withModel) room.m_roomModelTemplate = ModelOf(shape);
        return root;
    });
}

} // namespace

engine::Prefab TileTemplate(Room::RoomType shape) {
    return MakeTile("Tile" + std::to_string(static_cast<int>(shape)), shape, Doorways(shape), true);
}

engine::Prefab ClosedTileTemplate() { return MakeTile("ClosedTile", Room::RoomType::Empty, {}, false); }

void ConfigureDefaultRoomSettings(game::RoomSettings& s) {
    // The start tile is a setting of its own; the counts given for the other tiles add up to 19 (1
    // + 4 + 6 + 3 + 3 + 2).
    s.StartTile = TileTemplate(Room::RoomType::Cross);
    s.TileCross = TileTemplate(Room::RoomType::Cross);
    s.CrossTileCount = 1;
    s.TileDeadEnd = TileTemplate(Room::RoomType::End);
    s.DeadendTileCount = 4;
    s.TileStraight = TileTemplate(Room::RoomType::Straight);
    s.StraightTileCount = 6;
    s.TileL = TileTemplate(Room::RoomType::L);
    s.LTileCount = 3;
    s.TileReverseL = TileTemplate(Room::RoomType::ReverseL);
    s.ReverseLTileCount = 3;
    s.TileT = TileTemplate(Room::RoomType::T);
    s.TTileCount = 2;
}

} // namespace scenes::maze
