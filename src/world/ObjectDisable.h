#pragma once
#include "platform/core/Component.h"

// Hides its own object on request (bound as "Dis").
class ObjectDisable : public engine::Behaviour {
public:
    ObjectDisable();
    // Deactivates the component's object.
    void Dis();
};
