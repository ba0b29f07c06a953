#pragma once
// A lone room model of a room code for looking at the art by itself (visual and render tests):
// the shape's shell turned by the code's yaw, with a floor medallion, as the maze's rooms wear it.
#include "art/RoomModel.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/maze/RoomCodes.h"

namespace testing_support {

// The root, "RoomModel", already turned; nothing below it for the empty code.
inline engine::SceneObject* BuildRoomModel(engine::World& world, engine::Transform* parent, int code,
                                           const art::RoomStyle& style = {}) {
    engine::SceneObject* root = world.CreateObject("RoomModel", parent);
    const game::RoomCode& entry = game::RoomCodeOf(code);
    if (entry.shape == game::RoomShape::Empty) return root;
    root->transform().SetLocalRotation(engine::math::AngleAxis(entry.yaw, engine::math::Up));
    engine::SceneObject* look = art::BuildRoomShell(world, &root->transform(), entry.shape, style);
    art::BuildFloorMedallion(world, &look->transform(), style);
    return root;
}

} // namespace testing_support
