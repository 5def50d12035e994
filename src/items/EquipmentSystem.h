#pragma once
#include <vector>

#include "items/ItemType.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Marks the equipment panel; equipment slot i takes items of kind itemTypeOfSlots[i].
class EquipmentSystem : public engine::Behaviour {
public:
    static constexpr engine::TypeName<EquipmentSystem> kTypeName{"EquipmentSystem"};

    EquipmentSystem();

    int slotsInTotal = 0;
    std::vector<ItemType> itemTypeOfSlots = std::vector<ItemType>(999, ItemType::None);

    // The equipment panel the item views equip into: the one that started last.
    static inline engine::ClassWide<engine::Ref<EquipmentSystem>> current;

    // Becomes the current equipment panel.
    void start() override;
    // Sets slotsInTotal to width × height of the panel's Inventory and returns it.
    int getSlotsInTotal();

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<EquipmentSystem>& classOperations();
};
