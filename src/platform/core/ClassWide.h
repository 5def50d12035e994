#pragma once
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// Puts every ClassWide value of the process back to the value it was declared with (for a fresh
// run of the game in the same process, as the tests and the fuzzers start one).
void resetClassWideState();

namespace detail {
// Adds a reset that resetClassWideState runs; a ClassWide value registers its own.
void registerClassWideReset(std::function<void()> reset);
}  // namespace detail

// A value that a whole class shares (a static member) and that a fresh run starts again from the
// value it is declared with. Declaring it registers its reset, so no value can be left out:
//
//     static inline engine::ClassWide<int> applesPicked{0};
//
// It reads and assigns as the value itself; a class value is reached through -> or by its own
// members (a ClassWide<Ref<T>> is a Ref<T>).
template <class T, bool = std::is_class_v<T>>
class ClassWide;

template <class T>
class ClassWide<T, true> : public T {
public:
    ClassWide() : ClassWide(T()) {}
    explicit ClassWide(T start) : T(start), start_(std::move(start)) {
        detail::registerClassWideReset([this] { static_cast<T&>(*this) = start_; });
    }
    ClassWide(const ClassWide&) = delete;
    using T::operator=;
    ClassWide& operator=(const ClassWide& other) {
        static_cast<T&>(*this) = static_cast<const T&>(other);
        return *this;
    }

private:
    const T start_;
};

template <class T>
class ClassWide<T, false> {
public:
    ClassWide() : ClassWide(T()) {}
    explicit ClassWide(T start) : value_(start), start_(start) {
        detail::registerClassWideReset([this] { value_ = start_; });
    }
    ClassWide(const ClassWide&) = delete;
    ClassWide& operator=(const ClassWide& other) {
        value_ = other.value_;
        return *this;
    }
    ClassWide& operator=(T value) {
        value_ = value;
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }

private:
    T value_;
    const T start_;
};

}  // namespace engine
