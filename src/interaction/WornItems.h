#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Inventory;

// Keeps what the player wears across a restart: the items in the equipment panel's slots are
// stored under "DataEquipment" + slot whenever they change, and put back on (each raising its
// equip event, so a bag resizes the backpack again) when the game scene starts.
class WornItems : public engine::Behaviour {
public:
    static constexpr engine::TypeName<WornItems> kTypeName{"WornItems"};

    engine::Ref<Inventory> equipment;

    // Puts the stored items back into the equipment slots of their kind; an item whose kind has no
    // free slot is logged and left out.
    void start() override;

    // Writes the records of the equipment panel's slots, in slot order, and flushes the store; no
    // equipment panel changes nothing.
    static void store();
};
