/*
 * Checks the text lines that describe an inventory: one per occupied slot, then the totals.
 */
#include "inventory/InventoryFixture.h"
#include "items/InventoryReadout.h"

namespace invtest {
namespace {

TEST_F(InventoryTest, TheReadOutListsOccupiedSlotsThenTheCounts) {
    Inventory* inv = panel();
    inv->updateSlotAmount(3, 2);
    put(inv, 1, 45, 7);
    auto odd = std::make_shared<Item>();
    odd->itemName = "Say \"hi\" \\o/";
    odd->itemValue = 2;
    put(inv, 4, 43, 1);
    Inventory::itemViewOf(slot(inv, 4))->getComponent<ItemOnObject>()->item = odd;
    // Two slots stay occupied but the list now holds one item, so "items=1" proves the count comes
    // from ItemsInInventory.
    inv->ItemsInInventory.pop_back();
    EXPECT_THAT(describeInventory(*inv),
                ::testing::ElementsAre("1 \"Wood\" x7", "4 \"Say \\\"hi\\\" \\\\o/\" x2", "items=1 slots=6"));
}

}  // namespace
}  // namespace invtest
