#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// A terrain as a grid of heights: `columns` samples along x and `rows` along z, `cellSize` apart,
// the first at (originX, originZ); heights[row * columns + column]. Each cell is two triangles
// split along the diagonal from its (x + 1, z) corner to its (x, z + 1) corner, the surface the
// physics step and the renderer both use.
struct HeightField {
    int columns = 0;
    int rows = 0;
    float cellSize = 1;
    float originX = 0;
    float originZ = 0;
    std::vector<float> heights;

    // True when the grid has at least 2 x 2 samples and a height for each.
    bool valid() const;
    // The height of the surface at (x, z); points outside the grid take the nearest edge.
    float heightAt(float x, float z) const;
    // The unit normal of the surface at (x, z).
    Vector3 normalAt(float x, float z) const;
    float width() const { return static_cast<float>(columns - 1) * cellSize; }
    float depth() const { return static_cast<float>(rows - 1) * cellSize; }
    float minHeight() const;
    float maxHeight() const;
    float sample(int column, int row) const { return heights[static_cast<size_t>(row * columns + column)]; }
};

}  // namespace engine
