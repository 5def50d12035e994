/*
 * Checks how an inventory panel sizes itself, lays out its slot grid, opens and closes. Tests get
 * a panel from the fixture, change fields or call one operation, then read the result back from
 * the slots, the grid layout, the item list or the raised events. Items are placed straight into
 * slots by number, so a test decides which stacks fall outside a new size. The open and close
 * events belong to the class and outlive a panel, so a test that adds a listener removes it before
 * it ends. Tests that depend on start-up behaviour run a frame with step() first.
 */
#include "items/CraftGrid.h"
#include "items/EquipmentSystem.h"
#include "items/Hotbar.h"
#include "inventory/InventoryFixture.h"
#include "items/PanelLayout.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace invtest {
namespace {

// One row of expected defaults. leftRight is a single column because left and right padding must
// be equal, while bottom and top are given separately. The icon size has no column, since the same
// value is expected for every row.
struct KindCase {
    const char* kind;
    bool hotbar, craft, equipment;
    int width, height, slotSize, betweenX, betweenY, leftRight, bottom, top;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind; }
};

class DefaultSettings : public InventoryTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(DefaultSettings, FollowThePanelKind) {
    const KindCase& c = GetParam();
    Inventory* inv = panel();
    if (c.hotbar) inv->gameObject()->addComponent<Hotbar>();
    if (c.craft) inv->gameObject()->addComponent<CraftGrid>();
    if (c.equipment) inv->gameObject()->addComponent<EquipmentSystem>();
    // A value other than the expected 100, so the check below passes only if setDefaultSettings
    // really writes the field.
    inv->iconSize = 7;
    inv->setDefaultSettings();
    EXPECT_EQ(inv->width, c.width);
    EXPECT_EQ(inv->height, c.height);
    EXPECT_EQ(inv->slotSize, c.slotSize);
    EXPECT_EQ(inv->iconSize, 100);
    EXPECT_EQ(inv->paddingBetweenX, c.betweenX);
    EXPECT_EQ(inv->paddingBetweenY, c.betweenY);
    EXPECT_EQ(inv->paddingLeft, c.leftRight);
    EXPECT_EQ(inv->paddingRight, c.leftRight);
    EXPECT_EQ(inv->paddingBottom, c.bottom);
    EXPECT_EQ(inv->paddingTop, c.top);
}

// The two combined rows fix the precedence when a panel carries more than one component. Hotbar
// with craft gives the hotbar's 9 x 1 grid, and craft with equipment gives the craft grid's 3 x 3
// with its 55 unit slots, so the order is hotbar, craft, equipment. The kind text also becomes the
// test name, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DefaultSettings,
    ::testing::Values(KindCase{"plain", false, false, false, 5, 5, 50, 5, 5, 10, 10, 35},
                      KindCase{"hotbar", true, false, false, 9, 1, 50, 5, 5, 10, 10, 10},
                      KindCase{"craft", false, true, false, 3, 3, 55, 5, 5, 25, 95, 35},
                      KindCase{"equipment", false, false, true, 2, 4, 50, 100, 20, 10, 10, 35},
                      KindCase{"hotbarAndCraft", true, true, false, 9, 1, 50, 5, 5, 10, 10, 10},
                      KindCase{"craftAndEquipment", false, true, true, 3, 3, 55, 5, 5, 25, 95, 35}),
    [](const auto& info) { return std::string(info.param.kind); });

TEST_F(InventoryTest, GetPrefabsLaysOutNamedSlotsFromTheDefaults) {
    Inventory* inv = panel();
    const auto slots = inv->slots();
    // 5 columns by 5 rows from the plain defaults. Slot names count from 1 although the indexes
    // count from 0, so the last slot is "25".
    ASSERT_EQ(slots.size(), 25u);
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->name(), std::to_string(i + 1));
        EXPECT_EQ(slots[i]->tag(), "Slot");
    }
    auto* grid = inv->SlotGridLayout.get();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(inv->SlotContainer.get(), panel_layout::slotContainer(inv->gameObject()));
    EXPECT_EQ(grid->cellSize, (engine::Vector2{50, 50}));
    EXPECT_EQ(grid->spacing, (engine::Vector2{5, 5}));
    EXPECT_EQ(grid->padding.left, 10);
    EXPECT_EQ(grid->padding.right, 10);
    EXPECT_EQ(grid->padding.bottom, 10);
    EXPECT_EQ(grid->padding.top, 35);
    // The width is built from the defaults: five cells of 50, four gaps of 5 and 10 of padding on
    // either side, 250 + 20 + 20 = 290. The expected height is 0.
    EXPECT_EQ(inv->SlotGridRectTransform->sizeDelta(), (engine::Vector2{5 * 50 + 5 * 4 + 20, 0}));
    EXPECT_EQ(inv->PanelImage.get(),
              panel_layout::background(inv->gameObject())->getComponent<engine::Image>());
}

TEST_F(InventoryTest, ShrinkingPlacesDisplacedStacksAgainWithTheirAmountsWhileRoomRemains) {
    Inventory* inv = panel();
    inv->updateSlotAmount(6, 4);
    put(inv, 0, 45, 3);
    put(inv, 1, 43, 4);
    // Slot 20 exists in the 6 x 4 grid of 24 but not in the 4 x 3 grid of 12, so this stack is
    // displaced. Slots 0 and 1 are taken, which makes slot 2 the first free one, and it lands
    // there with its amount of 7.
    const ItemPtr far = put(inv, 20, 45, 7);
    inv->updateSlotAmount(4, 3);
    ASSERT_EQ(inv->slots().size(), 12u);
    EXPECT_THAT(contents(inv),
                ::testing::ElementsAre("Wood x3", "Stone x4", "Wood x7", "", "", "", "", "", "", "", "", ""));
    EXPECT_EQ(inv->ItemsInInventory.size(), 3u);
    // The displaced stack comes back as a new record, not as the one placed above. Code that holds
    // an ItemPtr across a shrink must look the item up again, because its old pointer is no longer
    // in the list.
    EXPECT_EQ(std::count(inv->ItemsInInventory.begin(), inv->ItemsInInventory.end(), far), 0);
}

TEST_F(InventoryTest, ShrinkingAFullGridDropsTheDisplacedStacksFromTheList) {
    Inventory* inv = panel();
    inv->updateSlotAmount(6, 4);
    // Wood stacks of 1 to 12 units occupy every slot that survives the shrink, so the Stone in
    // slot 15 has nowhere to go. It must also leave ItemsInInventory, or the list would name a
    // stack that no slot shows.
    for (int i = 0; i < 12; ++i) put(inv, i, 45, i + 1);
    const ItemPtr beyond = put(inv, 15, 43, 2);
    inv->updateSlotAmount(4, 3);
    EXPECT_EQ(inv->slots().size(), 12u);
    EXPECT_EQ(inv->ItemsInInventory.size(), 12u);
    EXPECT_EQ(std::count(inv->ItemsInInventory.begin(), inv->ItemsInInventory.end(), beyond), 0);
    // A position of -1 is the answer for an item the panel does not hold.
    EXPECT_EQ(inv->getPositionOfItem(beyond), -1);
}

TEST_F(InventoryTest, GrowingKeepsTheSlotsAndTheirItems) {
    Inventory* inv = panel();
    inv->updateSlotAmount(4, 3);
    const ItemPtr wood = put(inv, 5, 45, 9);
    // A copy of the slot pointers taken before growing. Comparing them afterwards shows that the
    // first 12 slots are the same objects and were not rebuilt, and the added ones carry on the
    // numbering from "13" to "24".
    const auto before = inv->slots();
    inv->updateSlotAmount(6, 4);
    const auto after = inv->slots();
    ASSERT_EQ(after.size(), 24u);
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]);
    for (size_t i = 12; i < after.size(); ++i) EXPECT_EQ(after[i]->name(), std::to_string(i + 1));
    EXPECT_EQ(itemAt(inv, 5), wood);
    EXPECT_EQ(wood->itemValue, 9);
}

TEST_F(InventoryTest, AContainerChildWithoutTheSlotTagIsNeitherCountedNorRemoved) {
    Inventory* inv = panel();
    // Sits in the slot container next to the slots but has no "Slot" tag. Resizing from 25 slots
    // to 2 x 2 removes slots, so an implementation that went by child count alone would take this
    // object for one of them.
    GameObject* decor = GameObject::create("Decor", &inv->SlotContainer->transform());
    inv->updateSlotAmount(2, 2);
    int tagged = 0;
    for (GameObject* s : inv->slots()) tagged += s->compareTag("Slot") ? 1 : 0;
    EXPECT_EQ(tagged, 4);
    EXPECT_EQ(decor->parentObject(), inv->SlotContainer.get());
}

TEST_F(InventoryTest, SizeAndPaddingOperationsUseTheFields) {
    Inventory* inv = panel();
    put(inv, 0, 45, 1);
    inv->paddingBetweenX = 3;
    inv->paddingBetweenY = 4;
    // The arguments 7 and 9 differ from the fields on purpose: the spacing must come out as 3 and
    // 4, taken from paddingBetweenX and paddingBetweenY.
    inv->updatePadding(7, 9);
    EXPECT_EQ(inv->SlotGridLayout->spacing, (engine::Vector2{3, 4}));

    // The argument goes to the grid's cells only. The slotSize field stays at 50, and the item
    // view and its cover are expected at the field's size, not at 70.
    inv->updateSlotSize(70);
    EXPECT_EQ(inv->SlotGridLayout->cellSize, (engine::Vector2{70, 70}));
    EXPECT_EQ(inv->slotSize, 50);
    GameObject* view = Inventory::itemViewOf(slot(inv, 0));
    EXPECT_EQ(engine::RectTransform::of(*view).sizeDelta(), (engine::Vector2{50, 50}));
    EXPECT_EQ(engine::RectTransform::of(*panel_layout::cover(view)).sizeDelta(), (engine::Vector2{50, 50}));

    inv->updateIconSize(33);
    EXPECT_EQ(engine::RectTransform::of(*panel_layout::icon(view)).sizeDelta(), (engine::Vector2{33, 33}));
}

TEST_F(InventoryTest, PanelDesignIsCopiedOntoTheBackground) {
    Inventory* inv = panel();
    GameObject* source = GameObject::create("Style");
    auto* style = source->addComponent<engine::Image>();
    style->color = {0.1f, 0.2f, 0.3f, 0.4f};
    style->material = "Wood";
    style->type = engine::Image::Type::Sliced;
    style->fillCenter = false;
    style->sprite = engine::Sprite::create("Frame", 8, 8);
    inv->changeInventoryPanelDesign(*style);
    auto* background = panel_layout::background(inv->gameObject())->getComponent<engine::Image>();
    EXPECT_EQ(background->color, style->color);
    EXPECT_EQ(background->material, "Wood");
    EXPECT_EQ(background->type, engine::Image::Type::Sliced);
    EXPECT_FALSE(background->fillCenter);
    EXPECT_EQ(background->sprite, style->sprite);
}

TEST_F(InventoryTest, AllInventoriesClosedIsRaisedOnlyWhenNoPanelUnderTheCanvasIsOpen) {
    int raised = 0;
    const int id = Inventory::AllInventoriesClosed.add([&] { ++raised; });
    Inventory* inv = panel();
    // The dialogs are made active so that the check has open children without a panel tag to look
    // at. They must not count as open inventories once the panel itself is hidden.
    for (GameObject* d : {controller->dialogs().TaskDoneDlg.get(), controller->dialogs().HelpDialoug.get()})
        d->setActive(true);

    inv->checkIfAllInventoryClosed();
    EXPECT_EQ(raised, 0) << "an open panel stops the check";

    // Any one of these three tags on an active panel is enough to hold the event back.
    for (const char* tag : {"EquipmentSystem", "MainInventory", "CraftSystem"}) {
        inv->gameObject()->setTag(tag);
        inv->checkIfAllInventoryClosed();
    }
    EXPECT_EQ(raised, 0);

    inv->gameObject()->setActive(false);
    inv->checkIfAllInventoryClosed();
    EXPECT_EQ(raised, 1) << "active untagged children do not keep it open";

    // The canvas is found by its tag, so moving the tag to an object without children makes the
    // check run against an empty canvas. The count stays at 1 from the previous step.
    GameObject* empty = GameObject::create("Empty");
    canvas->setTag("Untagged");
    empty->setTag("Canvas");
    inv->checkIfAllInventoryClosed();
    EXPECT_EQ(raised, 1) << "a canvas without children raises nothing";
    // The listener captures a local by reference and the event is static, so leaving it registered
    // would let a later test write to a dead variable.
    Inventory::AllInventoriesClosed.remove(id);
}

TEST_F(InventoryTest, ClosingHidesTheButtonBarAndTheMainPanelsActionAreas) {
    Inventory* main = mainPanel();
    Inventory* other = panel();
    main->InventoryPannel = main->gameObject();
    // Both panels name the main panel as their InventoryPannel, so closing the other one can reach
    // the main panel's consume and delete areas.
    other->InventoryPannel = main->gameObject();
    for (GameObject* area : panel_layout::itemActionAreas(main->gameObject())) area->setActive(true);
    controller->backpack().Buttons_ICIPannel->setActive(true);
    int opened = 0, closed = 0;
    const int openId = Inventory::InventoryOpen.add([&] { ++opened; });
    const int closeId = Inventory::AllInventoriesClosed.add([&] { ++closed; });

    other->closeInventory();
    EXPECT_FALSE(other->gameObject()->activeSelf());
    EXPECT_FALSE(controller->backpack().Buttons_ICIPannel->activeSelf());
    EXPECT_FALSE(panel_layout::consumeArea(main->gameObject())->activeSelf());
    EXPECT_FALSE(panel_layout::deleteArea(main->gameObject())->activeSelf());
    EXPECT_EQ(closed, 0) << "the main panel is still open";
    // With the other panel already closed this is the last open one, so the event is raised now
    // and not at the first close.
    main->closeInventory();
    EXPECT_EQ(closed, 1);

    main->openInventory();
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_EQ(opened, 1);
    Inventory::InventoryOpen.remove(openId);
    Inventory::AllInventoriesClosed.remove(closeId);
}

TEST_F(InventoryTest, StartHidesEveryPanelButTheHotbarAndTakesThePanelsFromTheController) {
    GameObject* box = GameObject::create("StorageBox");
    box->setActive(false);
    Inventory* storagePanel = panel("Storage", "Panel - Storage");
    box->addComponent<StorageInventory>()->inventory = storagePanel->gameObject();
    controller->world().StorageBox = box;
    Inventory* main = mainPanel();
    Inventory* hotbar = panel();
    hotbar->gameObject()->addComponent<Hotbar>();
    // The first frame runs the start-up code. The main and storage panels hide themselves, the
    // panel with a Hotbar stays, and the panel references are filled in from the controller and
    // the storage box.
    step();
    EXPECT_FALSE(main->gameObject()->activeSelf());
    EXPECT_FALSE(storagePanel->gameObject()->activeSelf());
    EXPECT_TRUE(hotbar->gameObject()->activeSelf());
    EXPECT_EQ(hotbar->StoragePannel.get(), storagePanel->gameObject());
    EXPECT_EQ(hotbar->InventoryPannel.get(), main->gameObject());
    EXPECT_EQ(hotbar->inventoryRecord, engine::Resources::load<ItemDataBaseList>("InventoryStorage"));
    EXPECT_NE(hotbar->inputManagerDatabase, nullptr);
}

TEST_F(InventoryTest, OnlyAShownPanelRenumbersItsItemsEveryFrame) {
    Inventory* shown = panel();
    shown->gameObject()->addComponent<Hotbar>();
    Inventory* hidden = panel();
    // Start-up hides the panel without a Hotbar, which leaves one shown and one hidden panel for
    // the comparison.
    step();
    for (Inventory* inv : {shown, hidden}) {
        // Slot 4 is filled before slot 1, so the order of placing differs from the order of slots.
        // After a frame the shown panel numbers by slot: the item in slot 1 gets index 0 and the
        // one in slot 4 gets index 1.
        put(inv, 4, 45, 1);
        put(inv, 1, 43, 1);
    }
    step();
    EXPECT_EQ(itemAt(shown, 1)->indexItemInList, 0);
    EXPECT_EQ(itemAt(shown, 4)->indexItemInList, 1);
    EXPECT_NE(itemAt(hidden, 4)->indexItemInList, 1);
}

}  // namespace
}  // namespace invtest
