/*
 * Finds items by id; the copy lets callers change amounts freely.
 */
#include "items/ItemDataBaseList.h"

std::shared_ptr<Item> ItemDataBaseList::getItemByID(int32_t id) const {
    for (const auto& entry : itemList) {
        if (entry && entry->itemID == id) return entry->getCopy();
    }
    return nullptr;
}
