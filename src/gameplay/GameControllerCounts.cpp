/*
 * Counts, spends and displays what the backpack holds, and checks whether more would fit. Counting
 * and spending walk the panel's slots directly and skip views already being destroyed, so stacks
 * used up earlier in the frame no longer count. The recipe card takes its held amounts from the
 * same count, while the room check asks the player's main inventory instead.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "gameplay/CraftRecipe.h"
#include "gameplay/GameController.h"
#include "gameplay/MissionTable.h"
#include "gameplay/RecipeCard.h"
#include "items/Inventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

// The backpack's slots, in order.
std::vector<engine::GameObject*> backpackSlots(const engine::Ref<engine::GameObject>& panel) {
    // A missing panel or Inventory yields an empty list, so the loops over it simply do nothing.
    const Inventory* inventory = panel ? panel->getComponent<Inventory>() : nullptr;
    return inventory ? inventory->slots() : std::vector<engine::GameObject*>{};
}

// The item view of a slot that has not been taken away this frame, else nullptr.
engine::GameObject* liveView(const engine::GameObject* slot) {
    engine::GameObject* view = Inventory::itemViewOf(slot);
    return view && !view->isDestroying() ? view : nullptr;
}

}  // namespace

// Adds on top of the present counters, so ResetAllCounter has to come first for a fresh total;
// otherwise 5 units counted twice read as 10.
void GameController::CountTotalitems() {
    for (engine::GameObject* slot : backpackSlots(backpack_.InventoryPannel)) {
        engine::GameObject* view = liveView(slot);
        const std::shared_ptr<Item> item = view ? Inventory::itemOf(slot) : nullptr;
        if (item) counts_.add(item->itemName, item->itemValue);
    }
}

int GameController::unitsInBackpack(std::string_view itemName) {
    int units = 0;
    for (engine::GameObject* slot : backpackSlots(backpack_.InventoryPannel)) {
        const std::shared_ptr<Item> item = liveView(slot) ? Inventory::itemOf(slot) : nullptr;
        if (item && item->itemName == itemName) units += item->itemValue;
    }
    return units;
}

void GameController::ResetAllCounter() {
    counts_.clear();
}

void GameController::HandleInventoryToCraftThings(const std::vector<std::string>& Items,
                                                  const std::vector<int32_t>& Itemsamount) {
    if (Items.size() != Itemsamount.size())
        engine::Log::warning("GameController: " + std::to_string(Items.size()) + " ingredient names for " +
                             std::to_string(Itemsamount.size()) + " amounts; the extra entries are ignored");
    // The slot list is taken once for all ingredients; liveView is checked again on each visit, so
    // a stack removed for one entry is not spent again for a later entry of the same name.
    const std::vector<engine::GameObject*> slots = backpackSlots(backpack_.InventoryPannel);
    const size_t count = std::min(Items.size(), Itemsamount.size());
    for (size_t i = 0; i < count; ++i) {
        int32_t need = Itemsamount[i];
        for (engine::GameObject* slot : slots) {
            if (need <= 0) break;
            engine::GameObject* view = liveView(slot);
            const std::shared_ptr<Item> item = view ? Inventory::itemOf(slot) : nullptr;
            if (!item || item->itemName != Items[i]) continue;
            // An exact match also removes the view, so no stack of 0 remains. Needing 5 from
            // stacks of 3 and 4 removes the first, leaves need at 2, and lowers the second to 2.
            if (need >= item->itemValue) {
                need -= item->itemValue;
                Inventory::removeView(view);
            } else {
                item->itemValue -= need;
                need = 0;
            }
        }
    }
    // A lowered stack shows its new amount at once.
    if (Inventory* backpack =
            backpack_.InventoryPannel ? backpack_.InventoryPannel->getComponent<Inventory>() : nullptr)
        backpack->stackableSettings();
}

void GameController::setitemavailble() {
    if (craft_.CraftItemName.empty()) craft_.CraftItemName = "Axe";
    const CraftRecipe* recipe = findRecipe(craft_.CraftItemName);
    RecipeCard* card = craft_.CraftItemDetail ? craft_.CraftItemDetail->getComponent<RecipeCard>() : nullptr;
    if (!recipe) {
        if (card) card->clear();
        return;
    }
    // Kept in the recipe's ingredient order, because the labels below and the card match amounts
    // to ingredients by index.
    std::vector<int> have;
    for (const RecipeIngredient& ingredient : recipe->ingredients)
        have.push_back(unitsInBackpack(ingredient.itemName));
    // Labels beyond the recipe's last ingredient are blanked, so none keeps a count from the
    // recipe shown before.
    for (size_t i = 0; i < craft_.ItemAvail.size(); ++i)
        if (craft_.ItemAvail[i]) craft_.ItemAvail[i]->text = i < have.size() ? std::to_string(have[i]) : "";
    if (!card) return;
    // A locked recipe's row says which mission unlocks it.
    int unlockedAt = 0;
    // The button's position is what the mission table is asked about, so the order of
    // CraftItems_Button matters. unlockedAt stays 0 when the recipe's button is pressable or
    // absent.
    for (size_t i = 0; i < craft_.CraftItems_Button.size(); ++i) {
        const auto& button = craft_.CraftItems_Button[i];
        if (button && button->gameObject()->name() == recipe->name && !button->interactable())
            unlockedAt = missionTable()->missionUnlocking(i);
    }
    // A batch amount of 0 still shows the needs of one unit, and 3 shows those of three; recipes
    // of other kinds count as one.
    const int units = recipe->kind == RecipeKind::Material ? std::max(craft_.additioncraftPart, 1) : 1;
    card->show(*recipe, have, units, unlockedAt);
}

void GameController::CheckFreeSpace(int itemid, int itemvalue) {
    Inventory* inventory = player_._inventory.get();
    if (!inventory) {
        engine::Log::warning("GameController: no main inventory to check for room");
        FreeSpaceFLag = false;
        return;
    }
    // Tested before the slot count, since a backpack with every slot taken can still accept units
    // onto an existing stack.
    if (inventory->hasStackWithRoom(itemid, itemvalue)) {
        FreeSpaceFLag = true;
        return;
    }
    // Capacity is the grid's area: a 5 by 4 grid is full at 20 stacks, whatever their amounts.
    if (static_cast<int>(inventory->ItemsInInventory.size()) >= inventory->width * inventory->height) {
        InventoryFullDialoug();
        FreeSpaceFLag = false;
        return;
    }
    FreeSpaceFLag = true;
}

int GameController::FindMin(int val1, int val2) {
    return std::min(val1, val2);
}
