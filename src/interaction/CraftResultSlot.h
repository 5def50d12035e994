#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class CraftSystem;

// The result slot of a craft panel (its child 3, tagged "ResultSlot").
class CraftResultSlot : public engine::Behaviour {
public:
    engine::Ref<CraftSystem> craftSystem;
    int temp = 0;
    engine::Ref<engine::GameObject> itemGameObject;
};
