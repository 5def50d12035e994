#pragma once
#include <vector>

#include "platform/core/HeightField.h"

namespace engine {

// Which squares of the sea the ground hides: the sea is drawn in squares of kSquare metres at
// whole squares of the world (square (i, j) reaches from x = i * kSquare, z = j * kSquare), and
// a square where the ground stands above the waves all over is left out.
class SeaCover {
public:
    static constexpr float kSquare = 8;

    SeaCover() = default;
    // The lowest ground under each square wholly over `field`, over every sample that the ground's
    // triangles could span there when drawn with every `coarsestStep`-th sample.
    SeaCover(const HeightField& field, int coarsestStep);

    // True when the ground under square (i, j) stands above `surface` (the highest the waves
    // reach) everywhere; false off the field or where the square reaches past it.
    bool covers(int i, int j, float surface) const;

private:
    int i0_ = 0, j0_ = 0, columns_ = 0, rows_ = 0;
    std::vector<float> lowest_;  // row by row from square (i0_, j0_); very low off the field
};

}  // namespace engine
