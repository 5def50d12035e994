#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;

namespace detail {

// The answers of dynamic_cast from Component to one target type, remembered per dynamic type. The
// answer never changes for a type, and the component lookups ask the same few questions every
// frame, so a lookup costs a load and a compare instead of a walk over the class hierarchy. Safe
// to share between threads; when the table is full the caller just asks dynamic_cast again.
class CastVerdicts {
public:
    enum class Verdict { Unknown, Is, IsNot };

    Verdict find(const std::type_info* type) const {
        const uintptr_t key = reinterpret_cast<uintptr_t>(type);
        for (size_t i = 0, at = start(key); i < kSlots; ++i, at = (at + 1) % kSlots) {
            const uintptr_t slot = slots_[at].load(std::memory_order_acquire);
            if (slot == 0) return Verdict::Unknown;
            if ((slot & ~kIsBit) == key) return (slot & kIsBit) ? Verdict::Is : Verdict::IsNot;
        }
        return Verdict::Unknown;
    }

    void remember(const std::type_info* type, bool is) {
        const uintptr_t key = reinterpret_cast<uintptr_t>(type);
        if (key & kIsBit) return;  // type_info objects are aligned; never the case in practice
        const uintptr_t value = key | (is ? kIsBit : 0);
        for (size_t i = 0, at = start(key); i < kSlots; ++i, at = (at + 1) % kSlots) {
            uintptr_t expected = 0;
            if (slots_[at].compare_exchange_strong(expected, value, std::memory_order_acq_rel)) return;
            if ((expected & ~kIsBit) == key) return;  // another thread got there first
        }
    }

private:
    static constexpr size_t kSlots = 128;
    static constexpr uintptr_t kIsBit = 1;
    static size_t start(uintptr_t key) {
        return static_cast<size_t>(((key >> 4) * 0x9E3779B97F4A7C15ull) >> 57) % kSlots;
    }
    std::atomic<uintptr_t> slots_[kSlots] = {};
};

// `c` as a T (a component class or an interface a component implements), nullptr when it is not
// one: the same answer as dynamic_cast<T*>(c).
template <class T, class C>
T* componentAs(C* c) {
    if constexpr (std::is_base_of_v<T, C>) {
        return c;
    } else {
        static CastVerdicts verdicts;
        const std::type_info* type = &typeid(*c);
        switch (verdicts.find(type)) {
            case CastVerdicts::Verdict::IsNot:
                return nullptr;
            case CastVerdicts::Verdict::Is:
                if constexpr (requires(C * p) { static_cast<T*>(p); })
                    return static_cast<T*>(c);
                else
                    return dynamic_cast<T*>(c);
            case CastVerdicts::Verdict::Unknown:
                break;
        }
        T* t = dynamic_cast<T*>(c);
        verdicts.remember(type, t != nullptr);
        return t;
    }
}

}  // namespace detail
}  // namespace engine
