/*
 * The constructor binds Dis by name through one static table shared by the instances; calling it
 * deactivates the owning object.
 */
#include "world/ObjectDisable.h"

#include "platform/core/GameObject.h"

const engine::ClassOperations<ObjectDisable>& ObjectDisable::classOperations() {
    using Ops = engine::ClassOperations<ObjectDisable>;
    static const Ops ops{
        Ops::op("Dis", &ObjectDisable::Dis),
    };
    return ops;
}

ObjectDisable::ObjectDisable() {
    bindOperations(classOperations());
}

void ObjectDisable::Dis() {
    gameObject()->setActive(false);
}
