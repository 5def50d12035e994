#pragma once
#include <memory>
#include <vector>

#include "items/EquipmentSystem.h"
#include "items/Item.h"
#include "items/ItemType.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

class Tooltip;

// An item view's direct action on a secondary-button press or a hotbar key: take the crafted item
// out of the craft result slot, put a wearable item on (exchanging what is worn there), or use up
// one unit. `duplication` links a hotbar view with its twin in the main inventory.
class ConsumeItem : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr engine::TypeName<ConsumeItem> kTypeName{"ConsumeItem"};

    ConsumeItem();

    std::shared_ptr<Item> item;
    std::vector<ItemType> itemTypeOfSlot;
    engine::Ref<engine::GameObject> duplication;

    static inline engine::ClassWide<engine::Ref<Tooltip>> tooltip;
    static inline engine::Ref<EquipmentSystem>& eS = EquipmentSystem::current;
    static inline engine::ClassWide<engine::Ref<engine::GameObject>> mainInventory;

    void start() override;
    // A secondary-button press: takes a crafted result, equips, or consumes one unit; a worn item
    // and any other button do nothing.
    void onPointerDown(engine::PointerEventData& data) override;
    // The hotbar's action: equips the item when an equipment slot takes its kind, else consumes one
    // unit; ammunition and grenades are left alone.
    void consumeIt();
    // Adds a stack with `Item`'s id and amount to the main inventory and links the two views as
    // twins; nothing is linked without room.
    void createDuplication(engine::GameObject* Item);

private:
    void refreshEquipment();
    bool tryToEquip();
    void consumeOneUnit();
    void takeCraftedResult();
    void hideTooltip();

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<ConsumeItem>& classOperations();
};
