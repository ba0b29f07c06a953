/*
 * Compile-time colours; the two transparent ones keep black or white RGB, so fading their alpha
 * alone brings in no other tint.
 */
#pragma once
#include "engine/core/Math.h"

namespace game {

struct ColorDefine {
    static constexpr engine::Color BLACK{0, 0, 0, 1};
    static constexpr engine::Color TRANSPARENT_BLACK{0, 0, 0, 0};
    static constexpr engine::Color TRANSPARENT_WHITE{1, 1, 1, 0};
    static constexpr engine::Color WHITE{1, 1, 1, 1};
};

} // namespace game
