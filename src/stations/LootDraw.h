#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "items/Item.h"
#include "items/ItemDataBaseList.h"
#include "platform/core/HeightField.h"
#include "platform/core/Math.h"

// What the loot and chest scatterers share: the database entries they draw from and the spot on
// the terrain they draw.
namespace loot {

// The item database indexes a draw may return: 1 up to (not including) the last entry.
struct DrawRange {
    int first = 1;
    int end = 0;  // exclusive
    bool empty() const { return end <= first; }
};
DrawRange drawRange(const ItemDataBaseList& database);

// True when some entry within the draw range passes `usable`: without one the scatter loops
// would draw for ever.
bool anyUsable(const ItemDataBaseList& database, const std::function<bool(const Item&)>& usable);

// Draws an index within the draw range (which must not be empty) into `index` and returns that
// entry (nullptr where the list holds none).
std::shared_ptr<Item> drawIndex(const ItemDataBaseList& database, int& index);

// A spot 5 units inside the terrain's edges, in the terrain's own coordinates (x from its west
// edge, z from its south edge): x drawn first, then z.
engine::Vector2 drawSpot(const engine::HeightField& terrain);
// Draws spots as drawSpot does until one lies on land, at or above `waterLevel` by heightAt (any
// spot without a water level); after kDryDraws spots in the water the last one drawn stands.
engine::Vector2 drawDrySpot(const engine::HeightField& terrain, std::optional<float> waterLevel);
constexpr int kDryDraws = 64;
// The terrain's height at the integer parts of a spot.
float heightAt(const engine::HeightField& terrain, engine::Vector2 spot);
// The terrain's height right under a spot.
float surfaceAt(const engine::HeightField& terrain, engine::Vector2 spot);

}  // namespace loot
