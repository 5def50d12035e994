/*
 * Loads a language's texts from a JSON object and fills the {name} parameters in them. One scanner
 * cuts a pattern into plain pieces and parameter names and hands these to two callbacks; filling a
 * text and listing its parameters both run on it, so they agree on what a parameter is. Formatting
 * finds the pattern, turns argument ids into texts of the same table, then fills.
 */
#include "platform/data/TextTable.h"

#include "platform/data/Json.h"

namespace engine {

namespace {

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Calls `onText(piece)` for the plain text of `pattern` and `onName(name)` for each parameter.
template <class OnText, class OnName>
void splitParameters(std::string_view pattern, OnText&& onText, OnName&& onName) {
    size_t at = 0;
    while (at < pattern.size()) {
        const size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) break;
        size_t end = open + 1;
        while (end < pattern.size() && isNameChar(pattern[end])) ++end;
        // A brace that opens no complete {name} goes out as text, and the scan resumes right
        // behind it: in "{{a}}" the first brace is text, {a} a parameter and the last brace text.
        if (end == open + 1 || end >= pattern.size() || pattern[end] != '}') {
            onText(pattern.substr(at, open + 1 - at));
            at = open + 1;
            continue;
        }
        onText(pattern.substr(at, open - at));
        onName(pattern.substr(open + 1, end - open - 1));
        at = end + 1;
    }
    // A pattern that ends in a parameter gives an empty piece here.
    onText(pattern.substr(std::min(at, pattern.size())));
}

}  // namespace

TextArg textArg(std::string name, std::string value) {
    return {std::move(name), std::move(value), false};
}

TextArg textArg(std::string name, int value) {
    return {std::move(name), std::to_string(value), false};
}

TextArg textIdArg(std::string name, std::string id) {
    return {std::move(name), std::move(id), true};
}

std::optional<TextTable> TextTable::parse(std::string_view json, std::string& error) {
    json::Value value;
    if (!json::detail::parse(json, value, &error)) return std::nullopt;
    if (!value.is_object()) {
        error = "the table is not a JSON object";
        return std::nullopt;
    }
    TextTable table;
    for (const auto& [id, text] : value.items()) {
        if (!text.is_string()) {
            error = "the text of \"" + id + "\" is not a string";
            return std::nullopt;
        }
        table.entries_[id] = text.get<std::string>();
    }
    return table;
}

// The pointer leads into the table, so a later set() of the same id changes the text behind it.
const std::string* TextTable::find(std::string_view id) const {
    const auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

std::optional<std::string> TextTable::format(std::string_view id, const std::vector<TextArg>& args) const {
    const std::string* pattern = find(id);
    if (!pattern) return std::nullopt;
    if (args.empty()) return *pattern;
    std::vector<TextArg> shown = args;
    for (TextArg& arg : shown) {
        if (!arg.isId) continue;
        // An id the table lacks is shown as the id itself.
        if (const std::string* text = find(arg.value)) arg.value = *text;
        arg.isId = false;
    }
    return fillParameters(*pattern, shown);
}

std::string fillParameters(std::string_view pattern, const std::vector<TextArg>& values) {
    std::string out;
    splitParameters(
        pattern, [&](std::string_view text) { out += text; },
        [&](std::string_view name) {
            // The first argument of that name wins. isId is not looked at, so ids must be resolved
            // before the call.
            for (const TextArg& arg : values) {
                if (arg.name == name) {
                    out += arg.value;
                    return;
                }
            }
            out += '{';
            out += name;
            out += '}';
        });
    return out;
}

// A repeated name is listed again: "{a} {b} {a}" gives a, b, a.
std::vector<std::string> parametersOf(std::string_view pattern) {
    std::vector<std::string> names;
    splitParameters(
        pattern, [](std::string_view) {}, [&](std::string_view name) { names.emplace_back(name); });
    return names;
}

}  // namespace engine
