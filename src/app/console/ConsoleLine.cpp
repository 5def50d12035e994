#include "app/console/ConsoleLine.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

bool isSkippedConsoleLine(std::string_view line) {
    for (char c : line) {
        if (isBlank(c)) continue;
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
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        error = "bad escape in quoted text";
                        return std::nullopt;
                    }
                    c = line[i++];
                }
                word.text.push_back(c);
            }
            if (!closed) {
                error = "unterminated quote";
                return std::nullopt;
            }
            if (i < line.size() && !isBlank(line[i])) {
                error = "text after closing quote";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && !isBlank(line[i])) word.text.push_back(line[i++]);
        }
        words.push_back(std::move(word));
    }
    return words;
}
