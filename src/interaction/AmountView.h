#pragma once
#include <memory>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// A variant item view that shows only the amount (child 1), and keeps the view's ConsumeItem on
// the same record.
class AmountView : public engine::Behaviour {
public:
    static constexpr engine::TypeName<AmountView> kTypeName{"ItemOnObject1"};

    std::shared_ptr<Item> item;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;

    void start() override;
    void update() override;
};
