#include "game/maze/Item.h"

#include "game/foundation/LocalData.h"
#include "game/foundation/Utility.h"
#include "game/persistence/GameData.h"

namespace game {

void Item::Start() {
    LocalData* local = GameData::CurrentLocalData();
    IsWatchable = local && local->IsTimeTrial();
    // Face the room (the top-most ancestor) and keep only the turn about the vertical axis.
    Transform& self = transform();
    const Vec3 room = Utility::FindRoot(gameObject()).transform().Position();
    if (glm::length(room - self.Position()) > 1e-5f) self.LookAt(room);
    self.SetLocalEulerAngles(Vec3(0, self.LocalEulerAngles().y, 0));
}

void Item::OnWatched() {
    IsWatchable = false;
    Utility::ChangeColourInChildMesh(gameObject(), WATCHED_COLOUR, false);
}

} // namespace game
