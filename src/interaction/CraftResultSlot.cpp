/*
 * Fills a craft panel's result slot: start builds one item view and keeps it hidden, and each
 * frame update points that view at the result chosen by `temp` or hides it. The same view serves
 * for as long as the slot lives, so a change of result only swaps the record it shows.
 */
#include "interaction/CraftResultSlot.h"

#include "interaction/DragItem.h"
#include "items/CraftGrid.h"
#include "items/Inventory.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/data/Resources.h"

void CraftResultSlot::start() {
    if (engine::GameObject* parent = gameObject()->parentObject())
        craftSystem = parent->getComponent<CraftGrid>();
    auto prefab = engine::Resources::load<engine::Prefab>("Prefabs/Item");
    if (!prefab) {
        engine::Log::error("CraftResultSlot: the item view template \"Prefabs/Item\" is missing");
        return;
    }
    engine::GameObject* view = engine::instantiate(*prefab, &transform());
    view->transform().setLocalPosition(engine::Vector3::zero());
    // update shows and hides the view but leaves this component alone, so the result stays
    // undraggable once it appears.
    if (auto* drag = view->getComponent<DragItem>()) drag->setEnabled(false);
    view->setActive(false);
    itemGameObject = view;
    engine::GameObject* amount = panel_layout::amount(view);
    if (!amount) return;
    if (auto* text = amount->getComponent<engine::Text>()) text->setEnabled(true);
    if (engine::GameObject* main = engine::GameObject::findWithTag("MainInventory"))
        if (auto* inventory = main->getComponent<Inventory>())
            amount->transform().setLocalPosition({static_cast<float>(inventory->positionNumberX),
                                                  static_cast<float>(inventory->positionNumberY), 0});
}

void CraftResultSlot::update() {
    engine::GameObject* view = itemGameObject.get();
    CraftGrid* craft = craftSystem.get();
    if (!view) return;
    // `temp` is checked against the list anew each frame: with two possible results, 0 and 1 show
    // a record while 2 hides the view.
    if (!craft || temp < 0 || temp >= static_cast<int>(craft->possibleItems.size())) {
        view->setActive(false);
        return;
    }
    if (auto* shown = view->getComponent<ItemOnObject>())
        shown->item = craft->possibleItems[static_cast<size_t>(temp)];
    view->setActive(true);
}
