#pragma once
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// The optional argument of a named operation: nothing, an int or a text.
using OpArg = std::variant<std::monostate, int, std::string>;

// Text of an argument ("" for none, the decimal digits of an int).
std::string opArgText(const OpArg& arg);
// Int of an argument (0 for none, the parsed value of a numeric text, else 0).
int opArgInt(const OpArg& arg);

// A component's table of operations callable by name (buttons, delayed calls, the console).
class OperationTable {
public:
    using Fn = std::function<void(const OpArg&)>;
    void add(const std::string& name, Fn fn) { ops_[name] = std::move(fn); }
    bool has(const std::string& name) const { return ops_.count(name) != 0; }
    // Runs the operation and returns true (an exception it throws is logged, not passed on);
    // returns false when no operation has that name.
    bool call(const std::string& name, const OpArg& arg) const;
    const std::map<std::string, Fn>& all() const { return ops_; }

private:
    std::map<std::string, Fn> ops_;
};

}  // namespace engine
