#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

// Base of everything that lives in a scene (objects and components). Each live object holds a
// slot in the process-wide registry; the slot's generation changes when the object dies, so
// handles taken earlier read as none instead of dangling.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t handleIndex() const { return index_; }
    uint32_t handleGeneration() const { return generation_; }
    // A process-wide number that no other object ever gets.
    uint64_t instanceId() const { return instanceId_; }
    // A number that grows whenever any object or component is destroyed; equal numbers mean every
    // handle taken in between still reads the same.
    static uint64_t destroyedCount();
    // A number that grows whenever any object or component is made.
    static uint64_t createdCount();

private:
    uint32_t index_;
    uint32_t generation_;
    uint64_t instanceId_;
};

namespace detail {
// One slot of the registry: its object while alive, and the generation handles must carry.
struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
// The registry's slots as they stand (slot 0 is never used); the registry updates both as it grows.
inline const HandleSlot* g_handleSlots = nullptr;
inline uint32_t g_handleSlotCount = 0;
// Returns the live object behind (index, generation), or nullptr once it has died.
inline Object* resolveHandle(uint32_t index, uint32_t generation) {
    if (index >= g_handleSlotCount) return nullptr;
    const HandleSlot& s = g_handleSlots[index];
    return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

// Non-owning handle to a scene object or component; reads as none once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            index_ = target->handleIndex();
            generation_ = target->handleGeneration();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    // The target, or nullptr when there is none (never set, or destroyed).
    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(detail::resolveHandle(index_, generation_));
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { index_ = 0, generation_ = 0; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
