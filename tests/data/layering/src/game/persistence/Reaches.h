// A stand-in save-side file that reaches into the game flow: the layering check must refuse it.
#include "game/gameflow/GameStateManager.h"
