#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

class Inventory;

// The close control of a panel: a primary press closes the panel, hides the item controls and, for
// the backpack, closes an open storage box with it.
class CloseInventory : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr engine::TypeName<CloseInventory> kTypeName{"CloseInventory"};

    engine::Ref<Inventory> inv;

    void start() override;
    void onPointerDown(engine::PointerEventData& data) override;
};
