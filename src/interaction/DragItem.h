#pragma once
#include <memory>

#include "items/Item.h"
#include "items/ItemOnObject.h"
#include "platform/core/Component.h"

// Lets the player press, drag and drop an item view. `temp` is the item of the view pressed last.
class DragItem : public engine::Behaviour {
public:
    static inline std::shared_ptr<Item>& temp = ItemOnObject::lastPressed;
};
