#pragma once
// Under a level button's mode icons: the best score the level was walked with, in any mode; the
// label stays hidden for a level never walked. The history's one summary (Progress::OfPlayer) serves
// every button and the Progress window; a history that does not read shows no score.
#include "game/foundation/Engine.h"

#include <optional>

namespace game {

class BestWalkScore : public Component {
public:
    Ref<SceneObject> m_label; // scene-configured: a text with a WalkTableText (its row "Best")

    // The player's best walked score of a level.
    static std::optional<int> OfLevel(int level);

protected:
    void Update() override; // once, when the level button knows its level
};

} // namespace game
