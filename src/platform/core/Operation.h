#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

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

// The operations of class T, declared once for the whole class: each name bound to a member
// function, taking no argument, an int or a text. A component binds them to its own table when it
// is made (Component::bindOperations).
template <class T>
class ClassOperations {
public:
    using Call = std::function<void(T&, const OpArg&)>;
    struct Entry {
        std::string name;
        Call call;
    };

    ClassOperations(std::initializer_list<Entry> entries) : entries_(entries) {}

    // An operation without an argument (any result is dropped).
    template <class R>
    static Entry op(std::string name, R (T::*fn)()) {
        return {std::move(name), [fn](T& self, const OpArg&) { (self.*fn)(); }};
    }
    // An operation taking the argument as an int (opArgInt).
    template <class R>
    static Entry op(std::string name, R (T::*fn)(int)) {
        return {std::move(name), [fn](T& self, const OpArg& arg) { (self.*fn)(opArgInt(arg)); }};
    }
    // An operation taking the argument as a text (opArgText).
    template <class R>
    static Entry op(std::string name, R (T::*fn)(const std::string&)) {
        return {std::move(name), [fn](T& self, const OpArg& arg) { (self.*fn)(opArgText(arg)); }};
    }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
