#pragma once
// The name of one temple (one page of the level select).
#include "game/persistence/BaseTextData.h"

namespace game {

class TempleNameData : public BaseTextData {};

} // namespace game
