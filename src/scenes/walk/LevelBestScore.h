#pragma once
// A level button's best walked score, small under its mode icons (hidden for a level never walked).
namespace engine {
class SceneObject;
}

namespace scenes::walk {

void AddBestWalkScore(engine::SceneObject& levelButton);

} // namespace scenes::walk
