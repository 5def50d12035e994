#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class CraftGrid;

// The result slot of a craft panel (its child 3, tagged "ResultSlot"): shows result `temp` of the
// craft system's possible items in a view that cannot be dragged, nothing when there is none.
class CraftResultSlot : public engine::Behaviour {
public:
    static constexpr engine::TypeName<CraftResultSlot> kTypeName{"CraftResultSlot"};

    engine::Ref<CraftGrid> craftSystem;
    int temp = 0;
    engine::Ref<engine::GameObject> itemGameObject;

    void start() override;
    void update() override;
};
