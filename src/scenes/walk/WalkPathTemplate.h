#pragma once
// The walk's lines on the answer's 2D map (game::WalkPathOnMap) with their colours.
namespace engine {
class SceneObject;
}

namespace scenes::walk {

// Adds the drawing of the walk to the map's root object.
void AddWalkPath(engine::SceneObject& mapRoot);

} // namespace scenes::walk
