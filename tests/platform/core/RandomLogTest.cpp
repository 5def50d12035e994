/*
 * Checks the static random source and the static log by what comes out of them. The random tests
 * draw many values and look at bounds, spread and repeatability, with a seed set beforehand
 * wherever the sequence matters. The log tests swap the sink that receives the lines, so the
 * previous sink has to be put back afterwards, either by the scope of a LogCapture or by hand
 * through setSink.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;
using engine::Random;
using ::testing::ElementsAre;

TEST(RandomTest, IntDrawIncludesTheLowerEndAndExcludesTheUpper) {
    Random::seed(7);
    std::set<int> seen;
    // With five possible values, 2000 draws leave practically no chance of missing one, so the
    // exact set can be compared below.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1, 2));
    for (int i = 0; i < 200; ++i) {
        // The width of this range does not fit in an int, so a span computed in signed 32 bits
        // would overflow here.
        int wide = Random::range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(RandomTest, DegenerateRangesGiveTheLowerEnd) {
    struct Case {
        int lo, hi;
    };
    // Equal or reversed bounds are not an error: range(5, 1) is expected to give 5, the first
    // argument, although it is the larger one.
    for (const Case& c : {Case{4, 4}, Case{5, 1}, Case{-3, -3}}) EXPECT_EQ(Random::range(c.lo, c.hi), c.lo);
    EXPECT_EQ(Random::range(1.5f, 1.5f), 1.5f);
    EXPECT_EQ(Random::range(2.0f, -1.0f), 2.0f);
}

TEST(RandomTest, RealDrawStaysWithinBothEnds) {
    Random::seed(11);
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::range(-0.5f, 0.25f);
        ASSERT_GE(v, -0.5f);
        ASSERT_LE(v, 0.25f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_LT(lowest, -0.49f);  // spread over the whole range
    EXPECT_GT(highest, 0.24f);
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    auto draws = [](uint64_t seed) {
        Random::seed(seed);
        std::vector<float> out;
        for (int i = 0; i < 16; ++i) {
            // Integer and real draws alternate, so both kinds must follow from the seed alone.
            out.push_back(static_cast<float>(Random::range(0, 1000)));
            out.push_back(Random::range(0.0f, 10.0f));
        }
        return out;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
}

TEST(LogTest, CaptureCollectsLinesAndRestoresTheSinkBefore) {
    LogCapture outer;
    Log::info("a");
    {
        LogCapture inner;
        Log::warning("木头 b");
        // The inner capture takes this line away from the outer one, which is why the outer list
        // ends up as just "a" and "c".
        EXPECT_THAT(inner.lines(), ElementsAre("木头 b"));
    }
    Log::error("c");
    EXPECT_THAT(outer.lines(), ElementsAre("a", "c"));
    EXPECT_TRUE(outer.contains("c"));
    EXPECT_FALSE(outer.contains("b"));
    outer.clear();
    EXPECT_TRUE(outer.lines().empty());
}

TEST(LogTest, SinkSeesLevelsAndTheDefaultWritesToStderr) {
    std::vector<LogLevel> levels;
    Log::Sink previous = Log::setSink([&](LogLevel level, std::string_view) { levels.push_back(level); });
    Log::info("x");
    Log::warning("y");
    Log::error("z");
    // The sink holds a reference to the local vector, so it must be removed before the test
    // returns; the stderr check below also needs the default sink back.
    Log::setSink(previous);
    EXPECT_THAT(levels, ElementsAre(LogLevel::Info, LogLevel::Warning, LogLevel::Error));

    ::testing::internal::CaptureStderr();
    Log::info("hello island");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "log: hello island\n");
}

}  // namespace
