/*
 * Checks which texts parse as a date and time, and that a clock set by hand moves on with engine
 * frames until it is reset.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

namespace {

using engine::Clock;
using engine::LocalDateTime;

TEST(ClockTest, ParsesOnlyWholeValidDateTimes) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"2026-12-24 13:20:00", true},  {"2028-02-29 23:59:59", true},   {"2026-02-29 10:00:00", false},
        {"2026-13-01 10:00:00", false}, {"2026-12-24 24:00:00", false},  {"2026-12-24 13:20", false},
        {"2026-12-24T13:20:00", false}, {"2026-12-24 13:20:00x", false}, {"", false},
        {"abcd-ef-gh ij:kl:mn", false},
    };
    // 2028 is a leap year and 2026 is not, which decides the two cases of 29 February. A text that
    // parses must also come back unchanged from text().
    for (const Case& c : cases) {
        const std::optional<LocalDateTime> parsed = LocalDateTime::parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->text(), c.text);
        }
    }
}

TEST(ClockTest, ASetTimeRunsOnWithTheFramesAcrossMidnight) {
    engine::Engine engine;
    Clock::set(LocalDateTime::parse("2026-12-31 23:59:58").value());
    EXPECT_EQ(Clock::now().text(), "2026-12-31 23:59:58");
    // 180 frames of 1/60 s are three seconds, which takes 23:59:58 past midnight to 00:00:01 and
    // into the next year.
    for (int i = 0; i < 180; ++i) engine.frame(1.0f / 60);
    EXPECT_EQ(Clock::now().text(), "2027-01-01 00:00:01");
    EXPECT_EQ(Clock::now().dateText(), "2027-01-01");
    Clock::reset();
    EXPECT_NE(Clock::now().text(), "2027-01-01 00:00:01") << "back on the system clock";
}

}  // namespace
