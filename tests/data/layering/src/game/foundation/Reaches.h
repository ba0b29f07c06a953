// A stand-in foundation file that reaches up into a subsystem: the layering check must refuse it.
#include "game/foundation/Point.h"
#include "game/gameflow/GameStateManager.h"
