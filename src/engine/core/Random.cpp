#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 e(0x5eed);
    return e;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

float Random::Value() {
    // 24 random bits give every float of [0, 1) on a uniform grid, never 1.0 itself.
    return static_cast<float>(Engine()() >> 40) * (1.0f / 16777216.0f);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Engine()() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

} // namespace engine
