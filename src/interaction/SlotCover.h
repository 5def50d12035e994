#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

class Inventory;

// The cover image of an item view (its child 2): square, the size of its panel's slots.
class SlotCover : public engine::Behaviour {
public:
    static constexpr engine::TypeName<SlotCover> kTypeName{"SlotCover"};

    engine::Ref<Inventory> inv;
    engine::Ref<engine::RectTransform> rT;

    void start() override;
    void update() override;
};
