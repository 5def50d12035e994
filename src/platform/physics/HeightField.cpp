/*
 * Reads a height grid as a surface of two flat triangles per cell: points are clamped to the grid
 * and blended within their triangle, and normals come from differences of nearby heights.
 */
#include "platform/physics/HeightField.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool HeightField::valid() const {
    return columns >= 2 && rows >= 2 && cellSize > 0 &&
           heights.size() == static_cast<size_t>(columns) * static_cast<size_t>(rows);
}

float HeightField::heightAt(float x, float z) const {
    if (!valid()) return 0;
    const float gx = std::clamp((x - originX) / cellSize, 0.0f, static_cast<float>(columns - 1));
    const float gz = std::clamp((z - originZ) / cellSize, 0.0f, static_cast<float>(rows - 1));
    // On the far edge gx is columns - 1; holding the cell at columns - 2 makes u 1 and keeps
    // column c + 1 inside the grid.
    const int c = std::min(static_cast<int>(gx), columns - 2);
    const int r = std::min(static_cast<int>(gz), rows - 2);
    const float u = gx - static_cast<float>(c), v = gz - static_cast<float>(r);
    const float h00 = sample(c, r), h10 = sample(c + 1, r), h01 = sample(c, r + 1),
                h11 = sample(c + 1, r + 1);
    // The cell's diagonal is u + v = 1, where both formulas agree: at u = 0.25, v = 0.75 each
    // gives 0.25 h10 + 0.75 h01.
    if (u + v <= 1) return h00 + u * (h10 - h00) + v * (h01 - h00);
    return h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11);
}

Vector3 HeightField::normalAt(float x, float z) const {
    const float e = cellSize * 0.25f;
    const float dx = heightAt(x + e, z) - heightAt(x - e, z);
    const float dz = heightAt(x, z + e) - heightAt(x, z - e);
    return Vector3{-dx, 2 * e, -dz}.normalized();
}

float HeightField::minHeight() const {
    return heights.empty() ? 0 : *std::min_element(heights.begin(), heights.end());
}

float HeightField::maxHeight() const {
    return heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end());
}

}  // namespace engine
