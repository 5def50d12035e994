#pragma once
#include <string>

namespace engine {
class Vitals;
}

// Which sound goes with a unit that is used up.
enum class ConsumeSound { None, Eating, Drinking };

// What pressing Consume on one unit of an item did.
struct ConsumeResult {
    bool consumable = false;  // the item is food or drink at all
    bool usedUp = false;      // one unit is gone (the vitals needed it)
    ConsumeSound sound = ConsumeSound::None;
};

// Applies the effect of eating or drinking one unit named `itemName` ("Apple", "Coconut",
// "CookedMeat") to `vitals` and returns whether that used the unit up. Each level it lowers drops by
// the item's amount while it stands above 2, and is set to 0 otherwise; health is healed while
// below 100; the read-outs that changed are published at once. Other names, and a dead player,
// change nothing.
ConsumeResult applyConsumable(const std::string& itemName, engine::Vitals& vitals);
