#pragma once
#include <memory>
#include <string>

#include "platform/core/HeightField.h"
#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"

// The island seen from above, north (+z) up and east (+x) to the right, for the minimap and the
// full map.
namespace island {

// The square of the world a map shows.
struct MapFrame {
    float minX = 0, minZ = 0;
    float size = 1;  // metres from edge to edge

    // Where world (x, z) lies on the map: 0..1 from the left and 0..1 from the bottom (outside
    // that range off the map).
    engine::Vector2 toMap(float x, float z) const;
};

// The square around the land of `terrain` (ground above `seaLevel`) with a band of sea round it;
// the whole field when no ground rises above the sea.
MapFrame mapFrameOf(const engine::HeightField& terrain, float seaLevel);

// Draws `frame` of `terrain` as a `pixels` x `pixels` picture named `name`: the ground in its own
// colours shaded by its slopes (light from the north-west), the shallows fading into the deep sea
// and a line of foam along the shore. Slow enough to draw once and keep.
std::shared_ptr<engine::Sprite> drawIslandMap(const engine::HeightField& terrain, const MapFrame& frame,
                                              float seaLevel, int pixels, const std::string& name);

}  // namespace island
