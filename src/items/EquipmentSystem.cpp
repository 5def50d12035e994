#include "items/EquipmentSystem.h"

#include "items/Inventory.h"

namespace {

// The operations buttons, delayed calls and the console reach by name, declared once for the class.
const engine::ClassOperations<EquipmentSystem>& equipmentSystemOperations() {
    using Ops = engine::ClassOperations<EquipmentSystem>;
    static const Ops ops{
        Ops::op("getSlotsInTotal", &EquipmentSystem::getSlotsInTotal),
    };
    return ops;
}

}  // namespace

EquipmentSystem::EquipmentSystem() {
    bindOperations(equipmentSystemOperations());
}

void EquipmentSystem::start() {
    current = this;
}

int EquipmentSystem::getSlotsInTotal() {
    if (auto* inventory = getComponent<Inventory>()) slotsInTotal = inventory->width * inventory->height;
    return slotsInTotal;
}
