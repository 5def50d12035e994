/*
 * Reads console input a line at a time and cuts it into words. readConsoleLine limits the length,
 * isSkippedConsoleLine picks out blank and comment lines, and splitConsoleLine splits at blanks,
 * with readQuoted keeping quoted text together. The split itself knows no comments, so callers
 * test for a skipped line first, and a '#' later in a line is ordinary text.
 */
#include "app/console/ConsoleLine.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads "..." from line[i] (at the opening quote) into `text`; false with `error` when broken.
bool readQuoted(std::string_view line, size_t& i, std::string& text, std::string& error) {
    // `i` is the caller's position and ends just past the closing quote. The text is appended, not
    // replaced.
    ++i;
    while (i < line.size()) {
        char c = line[i++];
        if (c == '"') return true;
        if (c == '\\') {
            if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                error = "bad escape in quoted text";
                return false;
            }
            c = line[i++];
        }
        text.push_back(c);
    }
    error = "unterminated quote";
    return false;
}

}  // namespace

bool isSkippedConsoleLine(std::string_view line) {
    for (char c : line) {
        if (isBlank(c)) continue;
        // The first character that is not blank decides.
        return c == '#';
    }
    return true;
}

std::optional<std::vector<ConsoleWord>> splitConsoleLine(std::string_view line, std::string& error) {
    std::vector<ConsoleWord> words;
    size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
            continue;
        }
        ConsoleWord word;
        if (line[i] == '"') {
            // Marks the word, so that "" remains a word, empty but quoted.
            word.quoted = true;
            if (!readQuoted(line, i, word.text, error)) return std::nullopt;
            if (i < line.size() && !isBlank(line[i])) {
                error = "text after closing quote";
                return std::nullopt;
            }
        } else if (line[i] == '*' && i + 1 < line.size() && line[i + 1] == '"') {
            // *"A B" names an object with blanks in its name; a path or :I may follow.
            word.text = "*";
            // Moves to the quote, where readQuoted must start. *"A B":2 becomes the single word *A
            // B:2.
            ++i;
            if (!readQuoted(line, i, word.text, error)) return std::nullopt;
            while (i < line.size() && !isBlank(line[i])) word.text.push_back(line[i++]);
        } else {
            while (i < line.size() && !isBlank(line[i])) word.text.push_back(line[i++]);
        }
        words.push_back(std::move(word));
    }
    return words;
}

ConsoleLineRead readConsoleLine(std::istream& in, std::string& line) {
    line.clear();
    // Reads from the buffer byte by byte, so that a huge line never fills memory as getline would
    // let it. This bypasses the stream's own state, hence the eofbit set by hand below.
    std::streambuf* input = in.rdbuf();
    bool tooLong = false;
    bool any = false;
    using Traits = std::char_traits<char>;
    for (Traits::int_type c; input && !Traits::eq_int_type(c = input->sbumpc(), Traits::eof());) {
        any = true;
        if (c == '\n') return tooLong ? ConsoleLineRead::TooLong : ConsoleLineRead::Line;
        // A line of exactly kLongestConsoleLine bytes is kept; one byte more marks it too long.
        // The excess is dropped but read up to the newline, so the next call starts at the next
        // line.
        if (line.size() < kLongestConsoleLine)
            line += Traits::to_char_type(c);
        else
            tooLong = true;
    }
    in.setstate(std::ios::eofbit);
    // Last text without a newline still counts as a line; End means that no byte was left.
    if (!any) return ConsoleLineRead::End;
    return tooLong ? ConsoleLineRead::TooLong : ConsoleLineRead::Line;
}
