#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time of day.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    bool operator==(const LocalDateTime&) const = default;
    // "YYYY-MM-DD".
    std::string dateText() const;
    // "YYYY-MM-DD HH:MM:SS".
    std::string text() const;
    // Reads "YYYY-MM-DD HH:MM:SS"; nullopt for any other text or a date that does not exist.
    static std::optional<LocalDateTime> parse(std::string_view text);
};

// The local date and time the game reads: the system's, unless one was set; a set time runs on
// with the engine's unscaled frame time.
class Clock {
public:
    static LocalDateTime now();
    // From now on the game reads `when`, advancing with the frames that run.
    static void set(const LocalDateTime& when);
    // Back to the system's clock.
    static void reset();
};

}  // namespace engine
