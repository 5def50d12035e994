#pragma once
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

// True for a line the console skips: blank, or a comment starting with '#'.
bool isSkippedConsoleLine(std::string_view line);
