#pragma once
#include "platform/core/Component.h"

// Hides its own object on request (bound as "Dis").
class ObjectDisable : public engine::Behaviour {
public:
    static constexpr engine::TypeName<ObjectDisable> kTypeName{"ObjectDisable"};

    ObjectDisable();
    // Deactivates the component's object.
    void Dis();

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<ObjectDisable>& classOperations();
};
