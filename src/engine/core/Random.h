#pragma once
// The one seedable random generator of the engine, with the two draws the game uses.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    // A float in [0, 1).
    static float Value();
    // An integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // A float in [min, max].
    static float Range(float min, float max);

private:
    static std::mt19937_64& Engine();
};

} // namespace engine
