#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Inventory;

// Makes a pressed stack the game controller's selected stack.
class SplitItem : public engine::Behaviour {
public:
    engine::Ref<Inventory> inv;
};
