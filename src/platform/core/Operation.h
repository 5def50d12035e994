#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Routine.h"

namespace engine {

class Component;

// The optional argument of a named operation: nothing, an int or a text.
using OpArg = std::variant<std::monostate, int, std::string>;

// Text of an argument ("" for none, the decimal digits of an int).
std::string opArgText(const OpArg& arg);
// Int of an argument (0 for none, the parsed value of a numeric text, else 0).
int opArgInt(const OpArg& arg);

// Logs the exception in flight (call it inside a catch block) as a failure of operation `name`.
void logOperationFailure(const std::string& name) noexcept;

// A component's own operations, made for that one object (a test's probe, a one-off object).
// Classes declare theirs once with ClassOperations instead.
class OperationTable {
public:
    using Fn = std::function<void(const OpArg&)>;
    void add(const std::string& name, Fn fn) { ops_[name] = std::move(fn); }
    // The operation of that name, or nullptr.
    const Fn* find(std::string_view name) const;
    const std::map<std::string, Fn, std::less<>>& all() const { return ops_; }

private:
    std::map<std::string, Fn, std::less<>> ops_;
};

// The operations of one class, declared once for the whole class and shared by all its objects:
// each name bound to a call on a component of that class. Names are unique within a set.
class OperationSet {
public:
    using Call = std::function<void(Component&, const OpArg&)>;
    struct Entry {
        std::string name;
        Call call;
    };

    // The entry of that name, or nullptr.
    const Entry* find(std::string_view name) const;
    // The entries in name order.
    const std::vector<Entry>& entries() const { return entries_; }

protected:
    // Sorts the entries by name; of two entries with one name the later is kept (and logged).
    explicit OperationSet(std::vector<Entry> entries);

private:
    std::vector<Entry> entries_;
};

// The operations of class T (a component type), declared once in a function-local static table
// that T's constructor binds (Component::bindOperations):
//
//     const engine::ClassOperations<Door>& Door::classOperations() {  // a private static member
//         using Ops = engine::ClassOperations<Door>;
//         static const Ops ops{Ops::op("Open", &Door::open), Ops::bound("Lock", &Door::setLocked, true)};
//         return ops;
//     }
//     Door::Door() { bindOperations(classOperations()); }
//
// An operation takes no argument, an int (opArgInt) or a text (opArgText); `bound` fixes the
// argument in the table. A member that returns a Routine is started on the object
// (Behaviour::startRoutine); any other result is dropped.
template <class T>
class ClassOperations : public OperationSet {
public:
    using Entry = OperationSet::Entry;

    ClassOperations(std::initializer_list<Entry> entries) : OperationSet(std::vector<Entry>(entries)) {}
    // A list made by code (a generated set of names).
    explicit ClassOperations(std::vector<Entry> entries) : OperationSet(std::move(entries)) {}

    // An operation on a member of T (or of a base of T) taking no argument, an int or a text; of
    // an overloaded member, the overload of one of those shapes.
    template <class R, class C>
    static Entry op(std::string name, R (C::*fn)()) {
        return member<C>(std::move(name), fn);
    }
    template <class R, class C>
    static Entry op(std::string name, R (C::*fn)(int)) {
        return member<C, int>(std::move(name), fn);
    }
    template <class R, class C>
    static Entry op(std::string name, R (C::*fn)(const std::string&)) {
        return member<C, std::string>(std::move(name), fn);
    }
    template <class R, class C>
    static Entry op(std::string name, R (C::*fn)() const) {
        return member<C>(std::move(name), fn);
    }
    template <class R, class C>
    static Entry op(std::string name, R (C::*fn)(std::string)) {
        return member<C, std::string>(std::move(name), fn);
    }
    template <class R, class C>
    static Entry op(std::string name, R (C::*fn)(std::string_view)) {
        return member<C, std::string>(std::move(name), fn);
    }
    // A class-wide function taking a text (the object is not needed).
    template <class R>
    static Entry op(std::string name, R (*fn)(const std::string&)) {
        return make(std::move(name), [fn](T&, const OpArg& arg) { return fn(opArgText(arg)); });
    }
    template <class R>
    static Entry op(std::string name, R (*fn)(std::string_view)) {
        return make(std::move(name), [fn](T&, const OpArg& arg) { return fn(opArgText(arg)); });
    }
    // An operation written out in the table: `fn(T&, const OpArg&)`, for a member whose shape is
    // none of the above (extra parameters with defaults, a converted argument).
    template <class F>
    requires std::is_invocable_v<const F&, T&, const OpArg&>
    static Entry call(std::string name, F fn) {
        return make(std::move(name), [fn](T& self, const OpArg& arg) { return fn(self, arg); });
    }
    // An operation that calls `fn` with a fixed argument and ignores the one it is given.
    template <class R, class C, class A, class V>
    static Entry bound(std::string name, R (C::*fn)(A), V value) {
        static_assert(std::is_base_of_v<C, T>);
        return make(std::move(name), [fn, fixed = std::decay_t<A>(std::move(value))](T& self, const OpArg&) {
            return (self.*fn)(fixed);
        });
    }

private:
    template <class C, class... A, class M>
    static Entry member(std::string name, M fn) {
        static_assert(std::is_base_of_v<C, T>, "the member belongs to T or a base of T");
        return make(std::move(name), [fn](T& self, [[maybe_unused]] const OpArg& arg) {
            if constexpr (sizeof...(A) == 0)
                return (self.*fn)();
            else if constexpr ((std::is_same_v<A, int> && ...))
                return (self.*fn)(opArgInt(arg));
            else
                return (self.*fn)(opArgText(arg));
        });
    }
    template <class F>
    static Entry make(std::string name, F f) {
        return {std::move(name), [f](Component& c, const OpArg& arg) {
                    T& self = static_cast<T&>(c);
                    if constexpr (std::is_same_v<decltype(f(self, arg)), Routine>)
                        self.startRoutine(f(self, arg));
                    else
                        f(self, arg);
                }};
    }
};

}  // namespace engine
