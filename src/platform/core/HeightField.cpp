/*
 * Answers height and slope queries on a terrain grid. A world position becomes a cell plus a
 * fraction within it, and the normal is derived from sampled heights. An invalid field gives a
 * fixed result before its arrays are read.
 */
#include "platform/core/HeightField.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool HeightField::isValid() const {
    // The negated test also rejects a NaN cell size.
    if (columns < 2 || rows < 2 || !(cellSize > 0)) return false;
    const size_t count = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    return heights.size() == count && (colors.empty() || colors.size() == count);
}

float HeightField::heightAt(int column, int row) const {
    if (!isValid()) return 0;
    column = std::clamp(column, 0, columns - 1);
    row = std::clamp(row, 0, rows - 1);
    return origin.y + heights[static_cast<size_t>(row) * columns + column];
}

float HeightField::sampleHeight(float x, float z) const {
    if (!isValid()) return 0;
    float gx = std::clamp((x - origin.x) / cellSize, 0.0f, static_cast<float>(columns - 1));
    float gz = std::clamp((z - origin.z) / cellSize, 0.0f, static_cast<float>(rows - 1));
    // Stops one short of the last sample so that c + 1 exists: with 3 columns, gx = 2 gives c = 1,
    // fx = 1.
    int c = std::min(static_cast<int>(gx), columns - 2);
    int r = std::min(static_cast<int>(gz), rows - 2);
    float fx = gx - c, fz = gz - r;
    float h00 = heightAt(c, r), h10 = heightAt(c + 1, r), h01 = heightAt(c, r + 1),
          h11 = heightAt(c + 1, r + 1);
    // Each cell is split along its (0,0)-(1,1) diagonal, the same split the renderer draws.
    if (fx >= fz) return h00 + (h10 - h00) * fx + (h11 - h10) * fz;
    return h00 + (h11 - h01) * fx + (h01 - h00) * fz;
}

Vector3 HeightField::sampleNormal(float x, float z) const {
    if (!isValid()) return Vector3::up();
    float e = cellSize * 0.5f;
    float dx = sampleHeight(x + e, z) - sampleHeight(x - e, z);
    float dz = sampleHeight(x, z + e) - sampleHeight(x, z - e);
    // A rise of 1 across a cell of size 1 gives (-1, 1, 0) before normalizing.
    return Vector3{-dx, 2 * e, -dz}.normalized();
}

}  // namespace engine
