#include "items/EquipmentSystem.h"

#include "items/Inventory.h"

EquipmentSystem::EquipmentSystem() {
    registerOperation("getSlotsInTotal", [this](const engine::OpArg&) { getSlotsInTotal(); });
}

void EquipmentSystem::start() {
    current = this;
}

int EquipmentSystem::getSlotsInTotal() {
    if (auto* inventory = getComponent<Inventory>()) slotsInTotal = inventory->width * inventory->height;
    return slotsInTotal;
}
