// Restores the main inventory panel from an arbitrary inventory record (the JSON text under
// "DataInventory" + slot) and writes the record again. Whatever the text, every restored stack
// holds 1 to maxStack units of a known item, and the record written afterwards reads back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzScene.h"
#include "items/Item.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzScene* scene = new FuzzScene();  // lives for the whole run
    const std::string text(reinterpret_cast<const char*>(data), size);
    keys::dataInventory.set(text);
    scene->panel->FetchFromdata();
    for (engine::GameObject* slot : scene->panel->slots()) {
        const std::shared_ptr<Item> item = Inventory::itemOf(slot);
        if (!item) continue;
        if (item->itemValue < 1) __builtin_trap();
        if (item->maxStack > 0 && item->itemValue > item->maxStack) __builtin_trap();
    }
    scene->panel->updateDataBaseStroage();
    std::string why;
    if (!JsonHelper::FromJson(keys::dataInventory.get(), &why)) __builtin_trap();
    scene->panel->deleteAllItems();
    scene->engine.runFrames(1);
    return 0;
}
