/*
 * Supplies the date and time from the system or from a set time that advances with unscaled engine
 * time. One static record holds the set time and the engine time at which it was set; now() adds
 * the whole seconds passed since. Both conversions of a set time use UTC, so its fields come back
 * as they were given.
 */
#include "platform/core/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/core/Time.h"

namespace engine {
namespace {

struct SetClock {
    bool active = false;
    std::time_t base = 0;  // the set time, its fields taken as UTC so that no zone rule applies
    double setAtUnscaled = 0;
};

SetClock& setClock() {
    static SetClock c;
    return c;
}

// std::tm counts years from 1900 and months from 0: March 2024 is tm_year 124 and tm_mon 2.
LocalDateTime fromTm(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::tm toTm(const LocalDateTime& d) {
    std::tm t{};
    t.tm_year = d.year - 1900;
    t.tm_mon = d.month - 1;
    t.tm_mday = d.day;
    t.tm_hour = d.hour;
    t.tm_min = d.minute;
    t.tm_sec = d.second;
    return t;
}

}  // namespace

std::string LocalDateTime::dateText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::string LocalDateTime::text() const {
    char text[48];
    std::snprintf(text, sizeof text, "%s %02d:%02d:%02d", dateText().c_str(), hour, minute, second);
    return text;
}

std::optional<LocalDateTime> LocalDateTime::parse(std::string_view text) {
    if (text.size() != 19) return std::nullopt;
    const std::string s(text);
    LocalDateTime d;
    int used = 0;
    // %n yields the number of characters read, which must be all 19. The separators are checked by
    // position too, because a space in the format also matches no space.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &d.year, &d.month, &d.day, &d.hour, &d.minute,
                    &d.second, &used) != 6 ||
        used != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    if (d.year < 1970 || d.hour > 23 || d.minute > 59 || d.second > 59) return std::nullopt;
    // A date that does not exist (30 February) comes back changed from the round trip.
    std::tm t = toTm(d);
    // timegm carries overflow into the next field, so month and day need no range check above:
    // 2023-13-01 becomes 2024-01-01 and fails the comparison.
    const std::time_t when = timegm(&t);
    std::tm back{};
    gmtime_r(&when, &back);
    if (fromTm(back) != d) return std::nullopt;
    return d;
}

LocalDateTime Clock::now() {
    SetClock& c = setClock();
    if (!c.active) {
        const std::time_t when = std::time(nullptr);
        std::tm local{};
        localtime_r(&when, &local);
        return fromTm(local);
    }
    double elapsed = Time::unscaledTime() - c.setAtUnscaled;
    if (elapsed < 0) {  // a new engine started its time from 0 again
        // Only the anchor moves; the base stays, so the clock runs again from the time that was
        // set.
        c.setAtUnscaled = Time::unscaledTime();
        elapsed = 0;
    }
    // The small addition keeps rounding errors from losing a second: 2.9999999 elapsed counts as
    // 3, while 2.9 still counts as 2.
    const std::time_t when = c.base + static_cast<std::time_t>(std::floor(elapsed + 1e-6));
    std::tm t{};
    gmtime_r(&when, &t);
    return fromTm(t);
}

void Clock::set(const LocalDateTime& when) {
    std::tm t = toTm(when);
    setClock() = {true, timegm(&t), Time::unscaledTime()};
}

void Clock::reset() {
    setClock() = {};
}

}  // namespace engine
