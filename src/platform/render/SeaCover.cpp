/*
 * Works out once, when built, the lowest ground height under world-aligned squares, so that asking
 * whether the sea is hidden there costs one lookup and a comparison. Squares reaching past the
 * field keep a height of -1e30, which makes covers() answer false for them. An invalid field
 * leaves the grid empty, with the same answer everywhere.
 */
#include "platform/render/SeaCover.h"

#include <algorithm>
#include <cmath>

namespace engine {

SeaCover::SeaCover(const HeightField& f, int coarsestStep) {
    if (!f.isValid()) return;
    const float step = f.cellSize > 0 ? f.cellSize : 1;
    const int reach = std::max(1, coarsestStep);
    i0_ = static_cast<int>(std::floor(f.origin.x / kSquare));
    j0_ = static_cast<int>(std::floor(f.origin.z / kSquare));
    columns_ = static_cast<int>(std::ceil((f.origin.x + f.width()) / kSquare)) - i0_;
    rows_ = static_cast<int>(std::ceil((f.origin.z + f.depth()) / kSquare)) - j0_;
    lowest_.assign(static_cast<size_t>(std::max(0, columns_ * rows_)), -1e30f);
    for (int j = 0; j < rows_; ++j)
        for (int i = 0; i < columns_; ++i) {
            const float x0 = (i0_ + i) * kSquare, z0 = (j0_ + j) * kSquare;
            // A square reaching past the field lies partly over open sea.
            if (x0 < f.origin.x || z0 < f.origin.z || x0 + kSquare > f.origin.x + f.width() ||
                z0 + kSquare > f.origin.z + f.depth())
                continue;
            // A coarse triangle crossing the square can have corners up to one coarse step outside
            // it, so the range is widened: with 1 m cells, a reach of 4 and a square 8 to 16 m
            // from the origin, samples 4 to 20 count.
            const int c0 = static_cast<int>(std::floor((x0 - f.origin.x) / step)) - reach;
            const int c1 = static_cast<int>(std::ceil((x0 + kSquare - f.origin.x) / step)) + reach;
            const int r0 = static_cast<int>(std::floor((z0 - f.origin.z) / step)) - reach;
            const int r1 = static_cast<int>(std::ceil((z0 + kSquare - f.origin.z) / step)) + reach;
            float low = 1e30f;
            for (int r = std::max(0, r0); r <= std::min(f.rows - 1, r1); ++r)
                for (int c = std::max(0, c0); c <= std::min(f.columns - 1, c1); ++c)
                    low = std::min(low, f.heightAt(c, r));
            lowest_[static_cast<size_t>(j) * columns_ + i] = low;
        }
}

bool SeaCover::covers(int i, int j, float surface) const {
    i -= i0_;
    j -= j0_;
    if (i < 0 || j < 0 || i >= columns_ || j >= rows_) return false;
    return lowest_[static_cast<size_t>(j) * columns_ + i] > surface;
}

}  // namespace engine
