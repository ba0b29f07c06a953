#pragma once
// The main menu of the head-mounted viewer: a temple room around the viewer with a gaze button per
// level, the first temple's eight in front, the second's behind; looking at one long enough starts it.
#include "engine/core/Prefab.h"

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace scenes::menus {

engine::Prefab ViewerMenuTemplate();
// The main menu camera's first child: the gaze reach and its reticle, switched on in the viewer.
engine::SceneObject* BuildMenuGaze(engine::World& w, engine::SceneObject& camera);

} // namespace scenes::menus
