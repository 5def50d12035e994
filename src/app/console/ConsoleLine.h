#pragma once
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One word of a console line; `quoted` words were written in double quotes.
struct ConsoleWord {
    std::string text;
    bool quoted = false;
};

// Splits a line into words: blanks separate words, "..." is one word with \" and \\ escapes, and
// *"A B" is the unquoted word *A B (a target by a name with blanks, a path or :I may follow).
// Returns nullopt and sets `error` on an unterminated quote or a bad escape.
std::optional<std::vector<ConsoleWord>> splitConsoleLine(std::string_view line, std::string& error);

// The longest line the console reads, in bytes (the newline left out).
constexpr size_t kLongestConsoleLine = 1 << 16;

enum class ConsoleLineRead { Line, TooLong, End };
// Reads the next line of `in` into `line` (without its newline); a longer line than
// kLongestConsoleLine is read to its end and dropped (TooLong), so memory stays bounded whatever
// the input. End once nothing is left.
ConsoleLineRead readConsoleLine(std::istream& in, std::string& line);

// True for a line the console skips: blank, or a comment starting with '#'.
bool isSkippedConsoleLine(std::string_view line);
