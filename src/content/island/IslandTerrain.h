#pragma once
#include <memory>
#include <vector>

#include "content/island/IslandLayout.h"
#include "platform/core/HeightField.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

// The island's ground: sea level, and how the terrain is shaped around the places it must carry.
namespace island {

constexpr float kSeaLevel = 0;

// The terrain for `layout`: land under every area with room around its groups, and under each of
// `landPlaces` (start points, end points, structures); a sand shore, a grassy interior, rocky
// heights away from the places, and sea all round. The same layout always gives the same heights.
engine::HeightField makeTerrain(const IslandLayout& layout, const std::vector<engine::Vector3>& landPlaces);

// Makes the terrain for `layout` and `landPlaces` the physics terrain (made once per process for
// the same input, since the island does not change while the game runs).
void installTerrain(const IslandLayout& layout, const std::vector<engine::Vector3>& landPlaces);

// The height where something standing at (x, z) rests: the ground, or the sea's surface over water.
float restingHeight(float x, float z);

// Puts each child of `group` (and each child of those children, down to `depth` levels) on the
// ground under it, keeping its height above the ground it was placed on (0).
void settleOnGround(engine::GameObject& group, int depth = 1);

}  // namespace island
