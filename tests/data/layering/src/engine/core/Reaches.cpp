// A stand-in engine file that reaches into the game: the layering check must refuse it.
#include "engine/core/Math.h"
#include "game/maze/Room.h"
