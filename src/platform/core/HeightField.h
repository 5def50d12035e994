#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// A terrain as a regular grid of heights: `columns` x `rows` samples, `cellSize` metres apart,
// sample (0, 0) at `origin` (x and z; heights are added to origin.y). Sample (c, r) lies at
// origin + (c * cellSize, heights[r * columns + c], r * cellSize). Physics and the renderer read
// the same field; `colors`, when it holds one colour per sample, paints the ground.
struct HeightField {
    int columns = 0;
    int rows = 0;
    float cellSize = 1;
    Vector3 origin{};
    std::vector<float> heights;  // rows * columns, row by row
    std::vector<Color> colors;   // empty, or one per sample

    // True when the grid has at least 2x2 samples and `heights` (and `colors`, if any) fit it.
    bool isValid() const;
    float width() const { return (columns - 1) * cellSize; }
    float depth() const { return (rows - 1) * cellSize; }
    // The height stored at sample (c, r), clamped into the grid; origin.y added.
    float heightAt(int column, int row) const;
    // The world height at (x, z), interpolated over the cell's two triangles; outside the grid
    // the nearest edge sample's height. 0 for an invalid field.
    float sampleHeight(float x, float z) const;
    // The unit surface normal at (x, z) (up for an invalid field).
    Vector3 sampleNormal(float x, float z) const;
};

}  // namespace engine
