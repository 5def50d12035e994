#include <algorithm>
#include <array>
#include <string_view>

#include "gameplay/GameController.h"
#include "items/Inventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {

// The backpack's slots, in order.
std::vector<engine::GameObject*> backpackSlots(const engine::Ref<engine::GameObject>& panel) {
    const Inventory* inventory = panel ? panel->getComponent<Inventory>() : nullptr;
    return inventory ? inventory->slots() : std::vector<engine::GameObject*>{};
}

// The item view of a slot that has not been taken away this frame, else nullptr.
engine::GameObject* liveView(const engine::GameObject* slot) {
    engine::GameObject* view = Inventory::itemViewOf(slot);
    return view && !view->isDestroying() ? view : nullptr;
}

}  // namespace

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
    const std::vector<engine::GameObject*> slots = backpackSlots(backpack_.InventoryPannel);
    const size_t count = std::min(Items.size(), Itemsamount.size());
    for (size_t i = 0; i < count; ++i) {
        int32_t need = Itemsamount[i];
        for (engine::GameObject* slot : slots) {
            if (need <= 0) break;
            engine::GameObject* view = liveView(slot);
            const std::shared_ptr<Item> item = view ? Inventory::itemOf(slot) : nullptr;
            if (!item || item->itemName != Items[i]) continue;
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
    CountTotalitems();
    if (craft_.CraftItemName.empty()) craft_.CraftItemName = "Axe";
    const auto n = [](int32_t count) { return std::to_string(count); };
    std::array<std::string, 4> texts;
    bool known = true;
    const std::string& recipe = craft_.CraftItemName;
    if (recipe == "Axe" || recipe == "PickAxe" || recipe == "TanningRack")
        texts = {n(counts_.woodcount), n(counts_.stonecount), n(counts_.fibercount), ""};
    else if (recipe == "Knife")
        texts = {n(counts_.woodcount), n(counts_.metalcount), n(counts_.fibercount), ""};
    else if (recipe == "StorageBox")
        texts = {n(counts_.woodcount), n(counts_.ropecount), n(counts_.fibercount), ""};
    else if (recipe == "Shelter")
        texts = {n(counts_.woodcount), n(counts_.rawhidecount), n(counts_.fibercount), n(counts_.ropecount)};
    else if (recipe == "Campfire")
        texts = {n(counts_.woodcount), n(counts_.metalcount), n(counts_.stonecount), n(counts_.ropecount)};
    else if (recipe == "Rope")
        texts = {n(counts_.fibercount), "", "", ""};
    else if (recipe == "WoodBoard")
        texts = {n(counts_.woodcount), "", "", ""};
    else if (recipe == "Bow")
        texts = {n(counts_.woodcount), n(counts_.metalcount), n(counts_.ropecount), ""};
    else if (recipe == "ThickClothes")
        texts = {n(counts_.fibercount), n(counts_.leathercount), "", ""};
    else if (recipe == "Clothes")
        texts = {n(counts_.fibercount), n(counts_.thickclothecount), n(counts_.leathercount), ""};
    else if (recipe == "Boat")
        texts = {n(counts_.woodboardcount), n(counts_.ropecount), n(counts_.screwcount),
                 n(counts_.thickclothecount)};
    else
        known = false;
    if (known)
        for (size_t i = 0; i < texts.size() && i < craft_.ItemAvail.size(); ++i)
            if (craft_.ItemAvail[i]) craft_.ItemAvail[i]->text = texts[i];
    ResetAllCounter();
}

void GameController::CheckFreeSpace(int itemid, int itemvalue) {
    Inventory* inventory = player_._inventory.get();
    if (!inventory) {
        engine::Log::warning("GameController: no main inventory to check for room");
        FreeSpaceFLag = false;
        return;
    }
    if (inventory->hasStackWithRoom(itemid, itemvalue)) {
        FreeSpaceFLag = true;
        return;
    }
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
