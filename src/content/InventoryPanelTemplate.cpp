/*
 * Builds the inventory panel prefab in code: a function fills a new object with its frame, slot
 * grid, title and two action areas, then adds the Inventory component. Children are numbered in
 * the order they are created, so these steps cannot be reordered freely. The slot grid is a prefab
 * of its own, loaded by name when a panel is made, so it has to be registered by then.
 */
#include <memory>

#include "content/InventoryTemplates.h"
#include "items/Inventory.h"
#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Language.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

engine::GameObject* stretched(const char* name, engine::GameObject& parent) {
    auto* object = engine::GameObject::create(name, &parent.transform());
    auto& rect = engine::RectTransform::of(*object);
    // Anchors on opposite corners with no extra size make the child match its parent and follow
    // its size.
    rect.setAnchors({0, 0}, {1, 1});
    rect.setSizeDelta({0, 0});
    return object;
}

engine::GameObject* actionArea(const char* name, const char* labelId, engine::Vector2 at,
                               engine::GameObject& panel) {
    auto* area = engine::GameObject::create(name, &panel.transform());
    auto& rect = engine::RectTransform::of(*area);
    // Both anchors sit at the middle of the panel's bottom edge, so the position given is an
    // offset from there.
    rect.setAnchors({0.5f, 0}, {0.5f, 0});
    rect.setSizeDelta({100, 34});
    rect.setAnchoredPosition(at);
    auto* image = area->addComponent<engine::Image>();
    image->color = {0.851f, 0.78f, 0.6f, 1};  // a sand button with a dark caption
    area->addComponent<engine::Button>()->targetGraphic = image;
    auto* caption = stretched("Text", *area);
    auto* text = caption->addComponent<engine::Text>();
    engine::texts::show(*text, engine::tr(labelId));
    text->fontSize = 21;
    text->color = {0.122f, 0.102f, 0.078f, 1};
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Keeps the caption from taking the pointer, which goes to the button's image instead.
    text->raycastTarget = false;
    text->bestFit = true;
    area->setActive(false);
    return area;
}

}  // namespace

// An inventory panel, tagged "Panel", with its children in the order panel_layout names them: the
// frame (holding the background image), the slot container with a plain 5 × 5 grid, the title, and
// the consume and delete areas of the selected item (hidden). Scene builders retag the main
// inventory "MainInventory" and bind the two areas' buttons.
engine::Prefab inventoryPanelTemplate() {
    return {"Panel - Inventory", [](engine::GameObject& panel) {
                panel.setTag("Panel");
                engine::RectTransform::of(panel).setSizeDelta({300, 340});

                auto* frame = stretched("Frame", panel);
                auto* background = stretched("Background", *frame);
                background->addComponent<engine::Image>()->color = {0.15f, 0.12f, 0.1f, 0.92f};

                // Has to be the second child made, because console slot targets look under child
                // 1. If the load yields nothing, the later children each move up one place.
                auto container = engine::Resources::load<engine::Prefab>("Prefabs/Slots - Inventory");
                if (container) engine::instantiate(*container, &panel.transform());

                auto* title = engine::GameObject::create("Title", &panel.transform());
                auto& titleRect = engine::RectTransform::of(*title);
                titleRect.setAnchors({0, 1}, {1, 1});
                // With the pivot on the top edge, the 34 high strip hangs down inside the panel.
                titleRect.setPivot({0.5f, 1});
                titleRect.setSizeDelta({0, 34});
                auto* titleText = title->addComponent<engine::Text>();
                titleText->fontSize = 24;
                titleText->color = {0.949f, 0.902f, 0.788f, 1};
                engine::texts::show(*titleText, engine::tr("panel.inventory"));
                titleText->alignment = engine::TextAnchor::MiddleCenter;
                titleText->raycastTarget = false;
                titleText->bestFit = true;

                // The centres are 100 apart, the width of one area, so the two meet without
                // overlapping.
                actionArea("ConsumeArea", "panel.use", {-50, 20}, panel);
                actionArea("DeleteArea", "panel.delete", {50, 20}, panel);

                auto* inventory = panel.addComponent<Inventory>();
                inventory->inventoryTitle = "Inventory";
                inventory->getPrefabs();
            }};
}
