#include "content/InventoryTemplates.h"
#include "interaction/ConsumeItem.h"
#include "interaction/DragItem.h"
#include "interaction/ShowTooltip.h"
#include "interaction/SlotCover.h"
#include "interaction/SplitItem.h"
#include "items/ItemOnObject.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// An item view, its children in the order panel_layout names them: the icon (tag "ItemIcon"), the
// amount text and a cover sized like the slot; the root carries the item and its interaction
// components.
engine::Prefab itemViewTemplate() {
    return {"Item", [](engine::GameObject& view) {
                engine::RectTransform::of(view).setSizeDelta({50, 50});
                view.addComponent<engine::CanvasGroup>();

                auto* icon = engine::GameObject::create("Icon", &view.transform());
                icon->setTag("ItemIcon");
                engine::RectTransform::of(*icon).setSizeDelta({40, 40});
                icon->addComponent<engine::Image>();

                // The count sits in the slot's lower right corner (where the inventory puts it) on a
                // dark plate drawn with the icon, under the count, legible over any icon.
                auto* plate = engine::GameObject::create("AmountPlate", &icon->transform());
                auto& plateRect = engine::RectTransform::of(*plate);
                plateRect.setSizeDelta({34, 26});
                plateRect.setAnchoredPosition({18, -18});
                auto* plateImage = plate->addComponent<engine::Image>();
                plateImage->color = {0.122f, 0.102f, 0.078f, 0.85f};
                plateImage->raycastTarget = false;
                auto* amount = engine::GameObject::create("Amount", &view.transform());
                engine::RectTransform::of(*amount).setSizeDelta({38, 30});
                auto* text = amount->addComponent<engine::Text>();
                text->fontSize = 21;
                text->bestFit = true;
                text->alignment = engine::TextAnchor::MiddleCenter;
                text->raycastTarget = false;
                text->color = {0.949f, 0.902f, 0.788f, 1};

                auto* cover = engine::GameObject::create("SlotCover", &view.transform());
                engine::RectTransform::of(*cover).setSizeDelta({50, 50});
                auto* coverImage = cover->addComponent<engine::Image>();
                coverImage->color = engine::Color::clear();
                coverImage->raycastTarget = false;
                cover->addComponent<SlotCover>();

                auto* shown = view.addComponent<ItemOnObject>();
                shown->image = icon->getComponent<engine::Image>();
                shown->text = text;
                view.addComponent<DragItem>();
                view.addComponent<ConsumeItem>();
                view.addComponent<SplitItem>();
                view.addComponent<ShowTooltip>();
            }};
}
