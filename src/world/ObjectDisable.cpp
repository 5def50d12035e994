#include "world/ObjectDisable.h"

#include "platform/core/GameObject.h"

ObjectDisable::ObjectDisable() {
    registerOperation("Dis", [this](const engine::OpArg&) { Dis(); });
}

void ObjectDisable::Dis() {
    gameObject()->setActive(false);
}
