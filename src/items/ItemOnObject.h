#pragma once
#include <memory>
#include <string>

#include "items/Item.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Marks a UI object as an item view and holds the item it shows; whoever creates the view sets
// `item`. The view's icon, amount text and slot-sized cover are named in panel_layout. Every frame
// the amount text shows the item's amount and the icon its picture.
class ItemOnObject : public engine::Behaviour {
public:
    static constexpr engine::TypeName<ItemOnObject> kTypeName{"ItemOnObject"};

    std::shared_ptr<Item> item;
    engine::Ref<engine::Text> text;
    // The item of the view the player pressed last (DragItem::temp), whatever panel it is in.
    static inline engine::ClassWide<std::shared_ptr<Item>> lastPressed;
    engine::Ref<engine::Image> image;

    void start() override;
    void update() override;

private:
    std::string shownIcon_;
};
