/*
 * Checks date text in two steps: a time becomes the stored form, and a stored form becomes a
 * caption in the language shown. Both tests change process-wide state, the time zone in one and
 * the language in the other, and set it again before they end. Their checks are non-fatal, so a
 * mismatch does not skip those last lines.
 */
#include "persistence/DateText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

TEST(DateText, LocalDateAndTwelveHourClock) {
    const char* previous = std::getenv("TZ");
    // Copied before setenv runs, because that call may invalidate the pointer getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // Hours 0 and 12 both print as 12, and only minutes and seconds are padded to two digits.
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

TEST(DateText, TheSlotListShowsAStoredDateInTheOrderOfTheLanguageShown) {
    const struct {
        const char* stored;
        const char* chinese;
        const char* english;
    } cases[] = {
        {"12/23/2026 7:05:09 PM", "2026/12/23 下午7:05:09", "12/23/2026 7:05:09 PM"},
        {"1/1/2026 12:00:00 AM", "2026/1/1 上午12:00:00", "1/1/2026 12:00:00 AM"},
        // What does not read as a stored date is shown as it is.
        {"yesterday", "yesterday", "yesterday"},
        {"12/23/2026 7:05:09 PM later", "12/23/2026 7:05:09 PM later", "12/23/2026 7:05:09 PM later"},
        {"13/23/2026 7:05:09 PM", "13/23/2026 7:05:09 PM", "13/23/2026 7:05:09 PM"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::texts::setLanguage(engine::Language::Chinese);
        EXPECT_EQ(engine::texts::shown(slotDateCaption(c.stored)), c.chinese);
        engine::texts::setLanguage(engine::Language::English);
        EXPECT_EQ(engine::texts::shown(slotDateCaption(c.stored)), c.english);
    }
    engine::texts::setLanguage(engine::Language::Chinese);
}

}  // namespace
