#include "platform/render/SeaCover.h"

#include <gtest/gtest.h>

namespace {

using engine::HeightField;
using engine::SeaCover;

// 33 x 33 samples a metre apart from `origin`: ground 5 m high on the samples from `from` to
// `to` (columns and rows alike), under the water (-3 m) around it.
HeightField plateau(int from, int to, engine::Vector3 origin = {}) {
    HeightField f;
    f.columns = f.rows = 33;
    f.origin = origin;
    f.heights.assign(33 * 33, -3);
    for (int r = from; r <= to; ++r)
        for (int c = from; c <= to; ++c) f.heights[static_cast<size_t>(r) * 33 + c] = 5;
    return f;
}

TEST(SeaCover, OnlySquaresWithTheGroundAboveTheWavesAllOverAreHidden) {
    struct Case {
        const char* what;
        HeightField field;
        int coarsestStep;
        int i, j;
        float surface;
        bool hidden;
    };
    const Case cases[] = {
        {"inland", plateau(4, 28), 4, 1, 1, 0.3f, true},
        {"inland, the other corner", plateau(4, 28), 4, 2, 2, 0.3f, true},
        {"at the shore", plateau(4, 28), 4, 0, 1, 0.3f, false},
        {"waves above the ground", plateau(4, 28), 4, 1, 1, 6, false},
        {"before the field", plateau(4, 28), 4, -1, 1, 0.3f, false},
        {"past the field", plateau(4, 28), 4, 4, 1, 0.3f, false},
        // Drawn coarser, the ground's triangles reach farther: the low samples four away count.
        {"every sample drawn", plateau(7, 25), 1, 1, 1, 0.3f, true},
        {"every fourth sample drawn", plateau(7, 25), 4, 1, 1, 0.3f, false},
        // A field not at whole squares: the squares it only partly lies under are open sea.
        {"partly over the field", plateau(0, 32, {4, 0, 4}), 1, 0, 0, 0.3f, false},
        {"wholly over the field", plateau(0, 32, {4, 0, 4}), 1, 1, 1, 0.3f, true},
    };
    for (const Case& c : cases) {
        const SeaCover cover(c.field, c.coarsestStep);
        EXPECT_EQ(cover.covers(c.i, c.j, c.surface), c.hidden) << c.what;
    }
}

TEST(SeaCover, NoFieldHidesNothing) {
    HeightField broken;
    broken.columns = broken.rows = 4;  // no heights
    EXPECT_FALSE(SeaCover(broken, 1).covers(0, 0, -100));
    EXPECT_FALSE(SeaCover().covers(0, 0, -100));
}

}  // namespace
