/*
 * Matches the stacks in the craft slots against the blueprints, takes the ingredients of a chosen
 * result and returns leftovers to the backpack. ListWithItem rebuilds two parallel lists, where
 * itemInCraftSystem[i] is the record shown by itemInCraftSystemGameObject[i], and the possible
 * results. deleteItems and backToInventory walk these lists rather than the slots, so deleteItems
 * needs an earlier listing that still matches the slots, while backToInventory makes its own
 * first.
 */
#include "items/CraftGrid.h"

#include <string>

#include "items/Inventory.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "items/PlayerInventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

// The operations buttons, delayed calls and the console reach by name, declared once for the class.
const engine::ClassOperations<CraftGrid>& CraftGrid::classOperations() {
    using Ops = engine::ClassOperations<CraftGrid>;
    static const Ops ops{
        Ops::op("ListWithItem", &CraftGrid::ListWithItem),
        Ops::op("backToInventory", &CraftGrid::backToInventory),
    };
    return ops;
}

CraftGrid::CraftGrid() {
    bindOperations(classOperations());
    registerObjectField("itemInCraftSystemGameObject", [this] {
        std::vector<engine::GameObject*> out;
        for (const auto& view : itemInCraftSystemGameObject) out.push_back(view.get());
        return out;
    });
}

void CraftGrid::ListWithItem() {
    // Cleared before the early returns, so a panel without a slot container leaves these lists
    // empty and a missing database leaves the results empty.
    itemInCraftSystem.clear();
    possibleItems.clear();
    possibletoCreate.clear();
    itemInCraftSystemGameObject.clear();
    engine::GameObject* container = panel_layout::slotContainer(gameObject());
    if (!container) return;
    for (int i = 0; i < container->transform().childCount(); ++i) {
        engine::GameObject* view = panel_layout::slotContent(panel_layout::childAt(container, i));
        auto* shown = view ? view->getComponent<ItemOnObject>() : nullptr;
        if (!shown || !shown->item) continue;
        itemInCraftSystem.push_back(shown->item);
        itemInCraftSystemGameObject.emplace_back(view);
    }
    if (!blueprintDatabase) return;
    for (const Blueprint& blueprint : blueprintDatabase->blueprints) {
        size_t matched = 0;
        for (size_t j = 0; j < blueprint.ingredients.size(); ++j) {
            const int32_t need = j < blueprint.amount.size() ? blueprint.amount[j] : 0;
            // One record must cover the whole need, as stacks are not added up: for a need of 5,
            // two stacks of 3 do not match while one of 6 does. The break keeps a second fitting
            // stack from counting the ingredient twice.
            for (const auto& item : itemInCraftSystem) {
                if (item->itemID == blueprint.ingredients[j] && item->itemValue >= need) {
                    ++matched;
                    break;
                }
            }
        }
        if (matched == blueprint.ingredients.size() && blueprint.finalItem) {
            // This writes to the blueprint's own result record, and that same object is listed,
            // which lets deleteItems recognise the blueprint by pointer.
            blueprint.finalItem->itemValue = blueprint.amountOfFinalItem;
            possibleItems.push_back(blueprint.finalItem);
            possibletoCreate.push_back(true);
        }
    }
}

void CraftGrid::deleteItems(const std::shared_ptr<Item>& item) {
    if (!blueprintDatabase || !item) return;
    for (const Blueprint& blueprint : blueprintDatabase->blueprints) {
        // Compared by pointer, so a copy of the result with the same id takes nothing.
        if (blueprint.finalItem != item) continue;
        for (size_t j = 0; j < blueprint.ingredients.size(); ++j) {
            const int32_t need = j < blueprint.amount.size() ? blueprint.amount[j] : 0;
            for (size_t k = 0; k < itemInCraftSystem.size(); ++k) {
                const auto& record = itemInCraftSystem[k];
                if (record->itemID != blueprint.ingredients[j] || record->itemValue < need) continue;
                // With a need of 3, a stack of 3 goes along with its view, while a stack of 5
                // stays with 2.
                if (record->itemValue == need) {
                    if (engine::GameObject* view = itemInCraftSystemGameObject[k].get()) {
                        // The view leaves its slot now, because destroy acts only at the end of
                        // the frame and the listing that follows reads the slots.
                        view->transform().setParent(nullptr, false);
                        engine::GameObject::destroy(view);
                    }
                    itemInCraftSystem.erase(itemInCraftSystem.begin() + static_cast<std::ptrdiff_t>(k));
                    itemInCraftSystemGameObject.erase(itemInCraftSystemGameObject.begin() +
                                                      static_cast<std::ptrdiff_t>(k));
                } else {
                    record->itemValue -= need;
                }
                // The listing rebuilds both lists, so `k` and `record` no longer hold; the break
                // ends the scan at once and the next ingredient starts again from index 0.
                ListWithItem();
                break;
            }
        }
    }
}

Inventory* CraftGrid::playerBackpack() {
    auto* player = engine::GameObject::findWithTag("Player");
    auto* playerInventory = player ? player->getComponent<PlayerInventory>() : nullptr;
    return playerInventory && playerInventory->inventory
               ? playerInventory->inventory->getComponent<Inventory>()
               : nullptr;
}

std::vector<std::shared_ptr<Item>> CraftGrid::itemsInGrid() const {
    const Inventory* grid = getComponent<Inventory>();
    return grid ? grid->stacksInSlots() : std::vector<std::shared_ptr<Item>>{};
}

void CraftGrid::backToInventory() {
    ListWithItem();
    Inventory* main = playerBackpack();
    bool moved = false;
    for (size_t i = 0; i < itemInCraftSystem.size(); ++i) {
        const auto& item = itemInCraftSystem[i];
        // Out of its slot before the grant, so that the record the grant writes holds it once.
        engine::GameObject* view = itemInCraftSystemGameObject[i].get();
        engine::Transform* slot = view ? view->transform().parent() : nullptr;
        if (view) view->transform().setParent(nullptr, false);
        const int left =
            main ? main->grant(item->itemID, item->itemValue, GrantPlacement::NewStacks) : item->itemValue;
        // For 10 units with 4 left over, `moved` becomes true, the record drops to 4 and the view
        // returns to its slot; with all 10 left over nothing has moved. The comparison has to come
        // before the record is cut to `left`.
        moved = moved || left < item->itemValue;
        if (left > 0) {
            engine::Log::warning("CraftSystem: no room for " + item->itemName + " x" + std::to_string(left) +
                                 " in the main inventory; it stays in the craft grid");
            item->itemValue = left;
            if (view) view->transform().setParent(slot, false);
            continue;
        }
        if (view) engine::GameObject::destroy(view);
    }
    if (main) {
        main->updateItemList();
        main->stackableSettings();
        // What stayed behind went out of the grid for a moment: the record holds it again.
        if (moved) main->rewriteRecord();
    }
    itemInCraftSystem.clear();
    itemInCraftSystemGameObject.clear();
    if (Inventory* grid = getComponent<Inventory>()) grid->updateItemList();
}

