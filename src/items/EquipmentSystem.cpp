#include "items/EquipmentSystem.h"

#include "items/Inventory.h"

// The operations buttons, delayed calls and the console reach by name, declared once for the class.
const engine::ClassOperations<EquipmentSystem>& EquipmentSystem::classOperations() {
    using Ops = engine::ClassOperations<EquipmentSystem>;
    static const Ops ops{
        Ops::op("getSlotsInTotal", &EquipmentSystem::getSlotsInTotal),
    };
    return ops;
}

EquipmentSystem::EquipmentSystem() {
    bindOperations(classOperations());
}

void EquipmentSystem::start() {
    current = this;
}

int EquipmentSystem::getSlotsInTotal() {
    if (auto* inventory = getComponent<Inventory>()) slotsInTotal = inventory->width * inventory->height;
    return slotsInTotal;
}
