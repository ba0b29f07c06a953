#pragma once
// Every scene's configured values, for what reads several scenes' (tests, tools). A builder
// includes its own scene's file from scenes/config/.
#include "scenes/config/Answer.h"
#include "scenes/config/Boot.h"
#include "scenes/config/Editor.h"
#include "scenes/config/Game.h"
#include "scenes/config/Menus.h"
#include "scenes/config/Style.h"
