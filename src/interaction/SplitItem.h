#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

class Inventory;

// Makes a pressed stack the game controller's selected stack and shows the drop button, and the
// split control for a stack of two or more.
class SplitItem : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr engine::TypeName<SplitItem> kTypeName{"SplitItem"};

    SplitItem();

    // The inventory whose amount labels a hotbar change refreshes; the main inventory's when the
    // template leaves it empty.
    engine::Ref<Inventory> inv;
    engine::Ref<engine::GameObject> itemOnObject12;

    void start() override;
    void onPointerDown(engine::PointerEventData& data) override;
};
