#pragma once
#include <vector>

#include "platform/core/Component.h"

// Marks an inventory panel as the hotbar; key i fires the item view in slot i.
class Hotbar : public engine::Behaviour {
public:
    std::vector<int> keyCodesForSlots = std::vector<int>(999, 0);
    int slotsInTotal = 0;
};
