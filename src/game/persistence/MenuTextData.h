#pragma once
// One main-menu text.
#include "game/persistence/BaseTextData.h"

namespace game {

class MenuTextData : public BaseTextData {};

} // namespace game
