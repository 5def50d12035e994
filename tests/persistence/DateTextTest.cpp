/*
 * Checks the date text in UTC, including both hours that a twelve-hour clock shows as 12: midnight
 * with AM and noon with PM.
 */
#include "persistence/DateText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

TEST(DateText, LocalDateAndTwelveHourClock) {
    const char* previous = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv; the zone is process-wide and
    // must be restored for other tests.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "UTC", 1);
    tzset();
    const struct {
        std::time_t when;
        const char* text;
    } cases[] = {
        {1798052709, "12/23/2026 7:05:09 PM"},
        {1798070400, "12/24/2026 12:00:00 AM"},
        {1798113600, "12/24/2026 12:00:00 PM"},
        {1767268800, "1/1/2026 12:00:00 PM"},
    };
    for (const auto& c : cases) EXPECT_EQ(dateTimeText(c.when), c.text);
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
