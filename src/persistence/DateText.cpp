/*
 * Formats save-slot dates as text and turns stored text back into a caption in the language shown.
 * Both writers go through slotListText, and slotDateCaption parses that same layout, so a change
 * to one side must be matched in the other or stored dates fall back to their raw text.
 */
#include "persistence/DateText.h"

#include <cstdio>
#include <string>

#include "platform/core/Clock.h"
#include "platform/ui/Language.h"

namespace {

std::string slotListText(int month, int day, int year, int hour, int minute, int second) {
    // Hours 0 and 12 both read as 12: 0 gives 12 AM, 12 gives 12 PM and 19 gives 7 PM.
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
    // std::tm counts months from 0 and years from 1900, so 11 and 126 become 12 and 2026.
    return slotListText(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900, local.tm_hour, local.tm_min,
                        local.tm_sec);
}

std::string currentDateTimeText() {
    const engine::LocalDateTime now = engine::Clock::now();
    return slotListText(now.month, now.day, now.year, now.hour, now.minute, now.second);
}

engine::Caption slotDateCaption(std::string_view stored) {
    const std::string text(stored);
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    char half[3] = {};
    // %n does not count towards the 7. If the final M is missing, `used` stays 0 and the length
    // test below rejects the text, as it does when anything follows the M.
    const bool read = std::sscanf(text.c_str(), "%d/%d/%d %d:%2d:%2d %2[AP]M%n", &month, &day, &year, &hour,
                                  &minute, &second, half, &used) == 7;
    if (!read || static_cast<size_t>(used) != text.size() || month < 1 || month > 12 || day < 1 || day > 31 ||
        hour < 1 || hour > 12 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return engine::Caption(text);
    // Puts back the zero that parsing to int dropped: 5 becomes "05".
    auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    return engine::tr("slots.date", {engine::textArg("year", year), engine::textArg("month", month),
                                     engine::textArg("day", day), engine::textArg("hour", hour),
                                     engine::textArg("minute", twoDigits(minute)),
                                     engine::textArg("second", twoDigits(second)),
                                     engine::textIdArg("ampm", half[0] == 'A' ? "slots.am" : "slots.pm")});
}
