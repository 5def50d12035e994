#pragma once
#include "platform/core/Component.h"

// The main menu's controller. Its static slot number picks the save slot every slot-scoped key
// belongs to.
class MainMenuController : public engine::Behaviour {
public:
    // The current save slot, 1 or 2.
    static inline int slotvalue = 1;
};
