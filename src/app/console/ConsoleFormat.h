#pragma once
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The largest value an int word can take.
inline constexpr int kMaxIntWord = std::numeric_limits<int>::max();
// How many bytes of the user's input an error line repeats.
inline constexpr size_t kEchoLimit = 48;

// The shortest text that reads back as the same 32-bit float (0.7, 0.4, 1).
std::string formatFloat(float value);
// Double-quoted text with " and \ escaped; UTF-8 kept as it is.
std::string quoteText(std::string_view text);
// A whole-word decimal int with at most one sign ("+5", "-5"; not "+-5"), or nullopt.
std::optional<int> parseIntWord(std::string_view text);
// A whole-word float, or nullopt.
std::optional<float> parseFloatWord(std::string_view text);

// Text safe on one output line: control bytes become \n, \t, \r or \xNN, bytes that are no valid
// UTF-8 become \xNN; valid UTF-8 (Chinese included) stays. Escaped text passes through unchanged.
std::string escapeControlAndInvalid(std::string_view text);
// Escaped as above and cut after `limit` bytes of input (on a character boundary) with "..." added:
// how an error line quotes what the user typed.
std::string echoInput(std::string_view text, size_t limit = kEchoLimit);
