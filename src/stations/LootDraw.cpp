/*
 * Draws random database entries and terrain spots for scattering. Entry draws go through
 * drawRange, so its limits hold for checks and draws alike, and callers need a non-empty range
 * before drawIndex. Spots stay relative to the terrain, and the height functions add its origin
 * when sampling.
 */
#include "stations/LootDraw.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace loot {

namespace {
constexpr float kEdge = 5;
}

// A list of 50 entries gives 1 to 48. Lists of two or fewer give an empty range, the cast keeping
// an empty list at -1 instead of wrapping round.
DrawRange drawRange(const ItemDataBaseList& database) {
    return {1, static_cast<int>(database.itemList.size()) - 1};
}

bool anyUsable(const ItemDataBaseList& database, const std::function<bool(const Item&)>& usable) {
    const DrawRange range = drawRange(database);
    for (int i = range.first; i < range.end; ++i)
        if (const auto& item = database.itemList[static_cast<size_t>(i)]; item && usable(*item)) return true;
    return false;
}

std::shared_ptr<Item> drawIndex(const ItemDataBaseList& database, int& index) {
    const DrawRange range = drawRange(database);
    index = engine::Random::range(range.first, range.end);
    return database.itemList[static_cast<size_t>(index)];
}

engine::Vector2 drawSpot(const engine::HeightField& terrain) {
    // The max keeps the bounds in order on a narrow terrain: a width of 8 gives 5 to 5 instead of
    // 5 to 3.
    const float x = engine::Random::range(kEdge, std::max(kEdge, terrain.width() - kEdge));
    const float z = engine::Random::range(kEdge, std::max(kEdge, terrain.depth() - kEdge));
    return {x, z};
}

engine::Vector2 drawDrySpot(const engine::HeightField& terrain, std::optional<float> waterLevel) {
    engine::Vector2 spot = drawSpot(terrain);
    // Counting starts at 1 because one spot is already drawn, so at most 63 more follow.
    for (int draw = 1; draw < kDryDraws && waterLevel && heightAt(terrain, spot) < *waterLevel; ++draw)
        spot = drawSpot(terrain);
    return spot;
}

// A spot's y holds the terrain z. A spot at 12.7 is sampled at 12, so on a slope this can differ
// from surfaceAt, which keeps the fraction.
float heightAt(const engine::HeightField& terrain, engine::Vector2 spot) {
    return terrain.sampleHeight(terrain.origin.x + std::floor(spot.x), terrain.origin.z + std::floor(spot.y));
}

float surfaceAt(const engine::HeightField& terrain, engine::Vector2 spot) {
    return terrain.sampleHeight(terrain.origin.x + spot.x, terrain.origin.z + spot.y);
}

}  // namespace loot
