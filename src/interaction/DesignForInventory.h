#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The styling handles of a panel: its title, its background, the first slot's image and the
// amount text of the first occupied slot's item.
class DesignForInventory : public engine::Behaviour {
public:
    static constexpr engine::TypeName<DesignForInventory> kTypeName{"DesignForInventory"};

    engine::Ref<engine::Text> inventoryTitle;
    engine::Ref<engine::Image> backgroundInventory;
    engine::Ref<engine::Image> backgroundSlot;
    engine::Ref<engine::Text> amountSlot;

    void start() override;
    // Returns the amount text (child 1) of the item view in the first occupied slot, or nullptr.
    engine::Text* getTextAmountOfItem() const;
};
