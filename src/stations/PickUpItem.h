#pragma once
#include <memory>

#include "items/Item.h"
#include "platform/core/Component.h"

// A ground item: the object stands for `item`, which a pick-up puts into the inventory.
class PickUpItem : public engine::Behaviour {
public:
    std::shared_ptr<Item> item;
};
