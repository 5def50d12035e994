/*
 * Builds the prefab of a single item as the inventory shows it. The callback receives a bare root
 * object, hangs the icon, amount and cover under it, then hands the icon's image and the text to
 * ItemOnObject, which is why both must exist before that step. The amount and the cover are no
 * raycast targets, so pointer hits pass through them to what lies beneath.
 */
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

                // Creation order sets the child indices: icon 0, amount 1, cover 2. A new child
                // belongs after these, or lookups by position would find the wrong one.
                auto* icon = engine::GameObject::create("Icon", &view.transform());
                icon->setTag("ItemIcon");
                engine::RectTransform::of(*icon).setSizeDelta({40, 40});
                icon->addComponent<engine::Image>();

                auto* amount = engine::GameObject::create("Amount", &view.transform());
                engine::RectTransform::of(*amount).setSizeDelta({30, 20});
                auto* text = amount->addComponent<engine::Text>();
                text->fontSize = 12;
                text->alignment = engine::TextAnchor::LowerRight;
                text->raycastTarget = false;
                text->color = engine::Color::white();

                // As the last sibling the cover draws over the icon and the amount; its clear
                // colour keeps it invisible until something recolours it.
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
