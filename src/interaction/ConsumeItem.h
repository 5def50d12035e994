#pragma once
#include <memory>
#include <vector>

#include "items/EquipmentSystem.h"
#include "items/Item.h"
#include "items/ItemType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Tooltip;

// An item view's direct action (use up, equip). `eS` is the equipment panel the views equip into;
// `duplication` links a hotbar view with its twin in the main inventory.
class ConsumeItem : public engine::Behaviour {
public:
    std::shared_ptr<Item> item;
    std::vector<ItemType> itemTypeOfSlot;
    engine::Ref<engine::GameObject> duplication;

    static inline engine::Ref<Tooltip> tooltip;
    static inline engine::Ref<EquipmentSystem>& eS = EquipmentSystem::current;
    static inline engine::Ref<engine::GameObject> mainInventory;
};
