/*
 * Formats a local date and time as 12-hour text, either from a time_t or from the engine clock.
 */
#include "persistence/DateText.h"

#include <cstdio>

#include "platform/core/Clock.h"

namespace {

std::string slotListText(int month, int day, int year, int hour, int minute, int second) {
    // Hours 0 and 12 both show as 12: 0 gives 12 AM, 12 gives 12 PM, 19 gives 7 PM.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", month, day, year, hour12, minute, second,
                  hour < 12 ? "AM" : "PM");
    return text;
}

}  // namespace

std::string dateTimeText(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    // std::tm counts months from 0 and years from 1900, so December 2026 arrives as 11 and 126.
    return slotListText(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900, local.tm_hour, local.tm_min,
                        local.tm_sec);
}

std::string currentDateTimeText() {
    const engine::LocalDateTime now = engine::Clock::now();
    return slotListText(now.month, now.day, now.year, now.hour, now.minute, now.second);
}
