/*
 * Checks the wheel's angle arithmetic without building a scene. The tests cover which prize an
 * angle shows, where a turn must stop to show a chosen prize, and how the angle moves between the
 * two.
 */
#include <gtest/gtest.h>

#include <string>

#include "frontend/PrizeWheel.h"

namespace {

// Prize numbers fall as the angle grows, one for every 60 degrees. 3 * 360 + 240 leaves 240
// degrees, four sectors on, so prize 6 - 4 = 2.
TEST(PrizeWheelTest, ThePrizeUnderThePointerFollowsTheAngle) {
    struct Case {
        float degrees;
        int prize;
    } cases[] = {
        {0, 0},     {29, 0},    {31, 5},  // half a sector either side of the pointer counts
        {60, 5},    {120, 4},   {300, 1}, {359, 0}, {720, 0},
        {-60, 1},   {3 * 360 + 240, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(prizeAtAngle(c.degrees), c.prize) << c.degrees << " degrees";
}

TEST(PrizeWheelTest, ATurnStopsOnEachPrizeAfterItsWholeTurns) {
    for (float from : {0.0f, 60.0f, 200.0f, 359.0f})
        for (int prize = 0; prize < PrizeWheel::kPrizes; ++prize) {
            SCOPED_TRACE("from " + std::to_string(from) + " to prize " + std::to_string(prize));
            const float stop = stopAngle(from, prize, 3);
            EXPECT_EQ(prizeAtAngle(stop), prize);
            // From 200 to prize 0 the earliest allowed stop is 1280, and the next multiple of 360
            // is 1440, still below 1640.
            EXPECT_GE(stop, from + 3 * 360);
            EXPECT_LT(stop, from + 4 * 360) << "no more than one turn beyond the whole turns";
            EXPECT_FLOAT_EQ(stop / 60, static_cast<float>(static_cast<int>(stop / 60 + 0.5f)))
                << "the prize stands centred under the pointer";
        }
    EXPECT_EQ(prizeAtAngle(stopAngle(0, 8, 1)), 2) << "a prize out of range counts modulo six";
}

TEST(PrizeWheelTest, TheTurnSlowsDownToItsStop) {
    const float from = 30, to = 1470;
    EXPECT_FLOAT_EQ(easedAngle(from, to, 0), from);
    EXPECT_FLOAT_EQ(easedAngle(from, to, 1), to);
    EXPECT_FLOAT_EQ(easedAngle(from, to, 2), to) << "past the end it stays stopped";
    // The huge first value lets the first step pass, as it has no earlier step to be compared
    // with.
    float last = from, lastStep = 1e9f;
    for (int i = 1; i <= 20; ++i) {
        const float now = easedAngle(from, to, static_cast<float>(i) / 20);
        const float step = now - last;
        EXPECT_GT(step, 0) << "it only turns forward";
        EXPECT_LT(step, lastStep) << "each step is shorter than the one before";
        last = now, lastStep = step;
    }
}

}  // namespace
