#pragma once
// Places the items of a room model at its item spots. A room with the start, the goal or a unique
// object removes it so no items appear there. (Skeleton: the items arrive with the items work.)
#include "game/foundation/Engine.h"

namespace game {

class ItemCreator : public Component {};

} // namespace game
