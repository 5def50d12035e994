/*
 * Turns a panel's contents into text lines and pushes out record writes that are still waiting.
 * The lines are read from the slots at the time of the call, and nothing in the panel is changed.
 */
#include "items/InventoryReadout.h"

#include "items/Inventory.h"
#include "items/PlayerInventory.h"
#include "platform/core/GameObject.h"

namespace {

// Example: the name a"b comes out as "a\"b", so a quote inside a name cannot be taken for its end.
std::string quotedName(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

std::vector<std::string> describeInventory(const Inventory& inventory) {
    std::vector<std::string> lines;
    const auto slots = inventory.slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (const auto item = Inventory::itemOf(slots[i]))
            lines.push_back(std::to_string(i) + ' ' + quotedName(item->itemName) + " x" +
                            std::to_string(item->itemValue));
    }
    // This count comes from the cached list, so it can differ from the number of lines above until
    // updateItemList has run.
    lines.push_back("items=" + std::to_string(inventory.ItemsInInventory.size()) +
                    " slots=" + std::to_string(slots.size()));
    return lines;
}

void finishPendingInventoryWrites() {
    for (Inventory* inventory : engine::GameObject::findObjectsOfType<Inventory>(true))
        inventory->finishPendingWrites();
    for (PlayerInventory* player : engine::GameObject::findObjectsOfType<PlayerInventory>(true))
        player->finishPendingWrites();
}
