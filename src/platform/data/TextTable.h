#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A value put into a text's {name} parameter: a literal (a number, a name already shown) or the id
// of another text of the same table (an item's name), looked up in the table the text is shown from.
struct TextArg {
    std::string name;
    std::string value;
    bool isId = false;
};

// An argument `name` = `value` (a number or a text shown as it is).
TextArg textArg(std::string name, std::string value);
TextArg textArg(std::string name, int value);
// An argument `name` shown as the text of table id `id`.
TextArg textIdArg(std::string name, std::string id);

// One language's texts by stable id, read from a JSON object of "id": "text" members.
class TextTable {
public:
    // Reads the table; nullopt, with `error` naming the fault, when the text is not a JSON object
    // whose members are all strings.
    static std::optional<TextTable> parse(std::string_view json, std::string& error);

    // The text of `id`, nullptr when the table has none.
    const std::string* find(std::string_view id) const;
    // The text of `id` with its parameters filled from `args` (argument ids looked up here);
    // nullopt when the table has no such id.
    std::optional<std::string> format(std::string_view id, const std::vector<TextArg>& args) const;
    const std::map<std::string, std::string, std::less<>>& entries() const { return entries_; }
    void set(std::string id, std::string text) { entries_[std::move(id)] = std::move(text); }

private:
    std::map<std::string, std::string, std::less<>> entries_;
};

// Returns `pattern` with each {name} replaced by the value of the argument of that name; a
// parameter without an argument stays as written, a lone brace stays a brace.
std::string fillParameters(std::string_view pattern, const std::vector<TextArg>& values);
// Returns the names of the {name} parameters of `pattern`, in order of appearance.
std::vector<std::string> parametersOf(std::string_view pattern);

}  // namespace engine
