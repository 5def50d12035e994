#pragma once
#include <optional>
#include <string>
#include <string_view>

// The shortest text that reads back as the same 32-bit float (0.7, 0.4, 1).
std::string formatFloat(float value);
// Double-quoted text with " and \ escaped; UTF-8 kept as it is.
std::string quoteText(std::string_view text);
// A whole-word decimal int, or nullopt.
std::optional<int> parseIntWord(std::string_view text);
// A whole-word float, or nullopt.
std::optional<float> parseFloatWord(std::string_view text);
