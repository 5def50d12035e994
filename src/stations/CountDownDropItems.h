#pragma once
#include <cstdint>

#include "platform/core/Component.h"

// Takes a ground item away by itself: the object is destroyed `totalcount` seconds of game time
// after it starts.
class CountDownDropItems : public engine::Behaviour {
public:
    static constexpr engine::TypeName<CountDownDropItems> kTypeName{"CountDownDropItems"};

    int32_t totalcount = 0;  // seconds

    // Schedules the destruction of this object `totalcount` seconds later (at the end of this
    // frame when it is 0 or less).
    void start() override;
};
