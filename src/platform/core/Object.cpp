#include "platform/core/Object.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used
    std::vector<uint32_t> freeSlots;
    uint64_t nextInstanceId = 1;
    uint64_t destroyed = 0;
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
    }
    r.slots[index_].object = this;
    generation_ = r.slots[index_].generation;
    instanceId_ = r.nextInstanceId++;
}

Object::~Object() {
    Registry& r = registry();
    Slot& s = r.slots[index_];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;
    r.freeSlots.push_back(index_);
    ++r.destroyed;
}

uint64_t Object::destroyedCount() {
    return registry().destroyed;
}

Object* detail::resolveHandle(uint32_t index, uint32_t generation) {
    Registry& r = registry();
    if (index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[index];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace engine
