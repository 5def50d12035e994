/*
 * Draws ints and floats from one shared generator, so each draw that uses it shifts the results of
 * later ones.
 */
#include "platform/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator() {
    // Seeded with 1 until seed() is called, so an unseeded run repeats its sequence.
    static std::mt19937 g(1);
    return g;
}

}  // namespace

void Random::seed(uint64_t seed) {
    generator().seed(static_cast<std::mt19937::result_type>(seed));
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since a span such as INT_MIN to INT_MAX overflows an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales a 32-bit draw onto the span without a modulo: draw 2147483648 with span 6 gives 3.
    uint64_t draw = (static_cast<uint64_t>(generator()()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw));
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    float t = static_cast<float>(static_cast<double>(generator()()) / 4294967295.0);
    float v = minInclusive + (maxInclusive - minInclusive) * t;
    // Rounding in the float sum can land just above the upper bound.
    return v > maxInclusive ? maxInclusive : v;
}

float Random::value() {
    return range(0.0f, 1.0f);
}

}  // namespace engine
