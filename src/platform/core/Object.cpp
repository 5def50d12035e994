/*
 * Gives each object a registry slot on construction and takes it back on destruction, raising the
 * slot's generation so that older handles stop matching before the slot is reused.
 */
#include "platform/core/Object.h"

namespace engine {
namespace {

using Slot = detail::HandleSlot;

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used
    std::vector<uint32_t> freeSlots;
    uint64_t nextInstanceId = 1;
    uint64_t destroyed = 0;

    Registry() { publish(); }
    // With the count at 0, handles that outlive the registry read as none.
    ~Registry() {
        detail::g_handleSlots = nullptr;
        detail::g_handleSlotCount = 0;
    }
    // Lets the handles read the slots where they are now.
    void publish() {
        detail::g_handleSlots = slots.data();
        detail::g_handleSlotCount = static_cast<uint32_t>(slots.size());
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    Registry& r = registry();
    if (!r.freeSlots.empty()) {
        index_ = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        index_ = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
        // Growing may have moved the slots, so the pointer handles read through must be refreshed.
        r.publish();
    }
    r.slots[index_].object = this;
    generation_ = r.slots[index_].generation;
    instanceId_ = r.nextInstanceId++;
}

Object::~Object() {
    Registry& r = registry();
    Slot& s = r.slots[index_];
    s.object = nullptr;
    // Generation 0 means an empty Ref, so 4294967295 wraps to 0 and becomes 1.
    if (++s.generation == 0) s.generation = 1;
    r.freeSlots.push_back(index_);
    ++r.destroyed;
}

uint64_t Object::destroyedCount() {
    return registry().destroyed;
}

uint64_t Object::createdCount() {
    // Starts at 1: after three objects it reads 4.
    return registry().nextInstanceId;
}

}  // namespace engine
