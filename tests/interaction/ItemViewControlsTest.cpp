/*
 * Sends pointer input to the item views and panels and checks what follows: which controls a press
 * shows and what it selects, what the tooltip displays, what a close click hides and how far a
 * header drag moves its panel. Other tests change data directly, such as an item's amount, the
 * craft results or the slot size, and check that the views pick it up. Frames matter here: give
 * and press run one themselves and hover runs none, while direct changes are followed by a step or
 * runSeconds before they are checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "interaction/CraftResultSlot.h"
#include "interaction/DesignForInventory.h"
#include "interaction/DragInventory.h"
#include "interaction/SetSlotSize.h"
#include "interaction/ShowTooltip.h"
#include "interaction/SlotCover.h"
#include "interaction/SplitItem.h"
#include "items/CraftGrid.h"
#include "items/PanelLayout.h"
#include "items/Tooltip.h"

namespace interactiontest {
namespace {

// Adds tooltip and hover helpers to the fixture, which has already opened the backpack, storage
// and equipment panels; tests of the craft grid have to activate it themselves.
class ItemViewControlsTest : public InteractionTest {
protected:
    static engine::Text* textOf(const engine::Ref<engine::Text>& text) { return text.get(); }
    GameObject* tooltipPanel() const { return GameObject::findWithTag("Tooltip"); }
    // Visibility is read from the background object, because the tagged tooltip panel itself is
    // still looked up while nothing is shown.
    bool tooltipShown() const { return panel_layout::tooltipBackground(tooltipPanel())->activeSelf(); }
    // Moves the pointer without a button and delivers the event at once. No frame is run, so the
    // tooltip has to react within the event itself.
    static void hover(Vector2 at) {
        engine::EventSystem::current()->pointerMove(at);
        engine::EventSystem::current()->processQueuedEvents();
    }
};

// A press makes the backpack's stack the current selection, held both as the item and as its view,
// and the amount decides which buttons appear: 7 meat can be dropped or split, 1 wood only
// dropped.
TEST_F(ItemViewControlsTest, PressingAStackSelectsItForSplitAndDrop) {
    give(main, 0, Meat, 7);
    give(main, 1, Wood, 1);
    press(main, 0);
    EXPECT_EQ(controller->backpack()._SplitItemSpecfication, itemAt(main, 0));
    EXPECT_EQ(controller->backpack()._SplitItemDelete.get(), viewAt(main, 0));
    EXPECT_TRUE(controller->backpack().DropItem_Button->activeSelf());
    EXPECT_TRUE(controller->backpack().SplitItem_Button->activeSelf());
    // Plants a leftover split amount, so that the 0 expected below proves that pressing a stack
    // resets it.
    controller->backpack().splitPart = 3;
    press(main, 1);  // a single item can be dropped, not split
    EXPECT_TRUE(controller->backpack().DropItem_Button->activeSelf());
    EXPECT_FALSE(controller->backpack().SplitItem_Button->activeSelf());
    press(main, 0);
    EXPECT_EQ(controller->backpack().splitPart, 0);
    EXPECT_EQ(DragItem::temp, itemAt(main, 0));
    // The split refreshes the main inventory's labels unless the view names another inventory.
    EXPECT_EQ(viewAt(main, 0)->getComponent<SplitItem>()->inv.get(), main);
}

// The apple goes first so that its consume area is already showing when the wood is pressed: the
// second press has to hide it, not merely leave it hidden. The delete area stays for both kinds.
TEST_F(ItemViewControlsTest, PressingShowsTheBackpacksItemActionsByKind) {
    give(main, 0, Apple, 2);
    give(main, 1, Wood, 3);
    GameObject* consumeArea = panel_layout::consumeArea(main->gameObject());
    GameObject* deleteArea = panel_layout::deleteArea(main->gameObject());
    press(main, 0);
    EXPECT_TRUE(consumeArea->activeSelf());
    EXPECT_TRUE(deleteArea->activeSelf());
    press(main, 1);
    EXPECT_FALSE(consumeArea->activeSelf());
    EXPECT_TRUE(deleteArea->activeSelf());
}

TEST_F(ItemViewControlsTest, ABoxItemShowsNoneOfTheBackpacksControlsAndHidesThoseShown) {
    give(main, 0, Apple, 7);
    give(storage, 0, Meat, 5);
    GameObject* consumeArea = panel_layout::consumeArea(main->gameObject());
    GameObject* deleteArea = panel_layout::deleteArea(main->gameObject());
    // Brings the backpack's controls up first; without this the checks after the box press would
    // pass even if that press hid nothing.
    press(main, 0);
    ASSERT_TRUE(deleteArea->activeSelf());
    ASSERT_TRUE(controller->backpack().SplitItem_Button->activeSelf());
    press(storage, 0);
    EXPECT_FALSE(consumeArea->activeSelf());
    EXPECT_FALSE(deleteArea->activeSelf());
    EXPECT_FALSE(controller->backpack().DropItem_Button->activeSelf());
    EXPECT_FALSE(controller->backpack().SplitItem_Button->activeSelf());
    EXPECT_EQ(controller->backpack()._SplitItemSpecfication, itemAt(main, 0))
        << "the backpack's selection is not the box's";
    press(main, 0);
    EXPECT_TRUE(deleteArea->activeSelf()) << "the backpack's own stack shows them again";
    EXPECT_TRUE(controller->backpack().DropItem_Button->activeSelf());
}

// The amount is changed on the shared item with no call to the view, so the label has to read the
// item again within a single frame.
TEST_F(ItemViewControlsTest, TheAmountTextFollowsTheItemOnTheNextFrame) {
    ItemPtr meat = give(main, 0, Meat, 4);
    auto* shown = viewAt(main, 0)->getComponent<ItemOnObject>();
    EXPECT_EQ(textOf(shown->text)->text, "4");
    meat->itemValue = 9;
    step();
    EXPECT_EQ(textOf(shown->text)->text, "9");
}

TEST_F(ItemViewControlsTest, TheTooltipShowsTheItemUnderThePointer) {
    give(main, 0, Apple, 2);
    give(hotbar, 1, Wood, 2);
    auto* tooltip = tooltipPanel()->getComponent<Tooltip>();
    // The parts the tooltip fills by name are the ones it was built with.
    EXPECT_EQ(panel_layout::tooltipIcon(tooltipPanel()), tooltip->tooltipImageIcon.get());
    EXPECT_EQ(panel_layout::tooltipName(tooltipPanel()), tooltip->tooltipTextName.get());
    EXPECT_EQ(panel_layout::tooltipDescription(tooltipPanel()), tooltip->tooltipTextDesc.get());
    EXPECT_FALSE(tooltipShown());
    hover(centre(aimAt(main, 0)));
    EXPECT_TRUE(tooltipShown());
    EXPECT_EQ(tooltip->tooltipTextName->getComponent<engine::Text>()->text, "苹果");
    EXPECT_EQ(tooltip->tooltipTextDesc->getComponent<engine::Text>()->text, itemAt(main, 0)->itemDesc);
    const float backpackY = tooltipPanel()->transform().localPosition().y;
    const float backpackCornerY = engine::RectTransform::of(*viewAt(main, 0)).worldCorners()[3].y;

    hover(centre(aimAt(hotbar, 1)));
    EXPECT_EQ(tooltip->tooltipTextName->getComponent<engine::Text>()->text, "木头");
    const float hotbarCornerY = engine::RectTransform::of(*viewAt(hotbar, 1)).worldCorners()[3].y;
    // Comparing two tooltip positions cancels any offset common to both. What remains is the
    // distance between the two views' corners plus one tooltip height, by which the hotbar's
    // tooltip sits higher than the backpack's.
    EXPECT_FLOAT_EQ(tooltipPanel()->transform().localPosition().y - backpackY,
                    hotbarCornerY - backpackCornerY + static_cast<float>(tooltip->tooltipHeight));

    hover({-100, -100});
    EXPECT_FALSE(tooltipShown());
}

// The slot's temp is an index into the grid's possibleItems. With two results, 1 shows the second
// and 2 lies past the end, so the view is hidden, as it is while the list is empty.
TEST_F(ItemViewControlsTest, TheResultSlotShowsTheChosenResultOrNothing) {
    auto* system = craft->getComponent<CraftGrid>();
    craft->gameObject()->setActive(true);
    step();
    auto* result = panel_layout::craftResultSlot(craft->gameObject())->getComponent<CraftResultSlot>();
    GameObject* shown = result->itemGameObject.get();
    ASSERT_NE(shown, nullptr);
    // The result view carries a DragItem like other views, but a disabled one.
    EXPECT_FALSE(shown->getComponent<DragItem>()->enabled());
    step();
    EXPECT_FALSE(shown->activeSelf());
    // Both items are blank, so only pointer identity tells which one the slot took.
    auto first = std::make_shared<Item>();
    auto second = std::make_shared<Item>();
    system->possibleItems = {first, second};
    result->temp = 1;
    step();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->getComponent<ItemOnObject>()->item, second);
    result->temp = 2;
    step();
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(ItemViewControlsTest, ClosingTheBackpackClosesTheStorageBoxAndTheItemControls) {
    auto* box = controller->world().StorageBox->getComponent<StorageInventory>();
    box->showStorage = true;
    // Switched on by hand, with no item selected, so that closing has something to hide.
    controller->backpack().SplitItem_Button->setActive(true);
    controller->backpack().DropItem_Button->setActive(true);
    controller->backpack().Buttons_ICIPannel->setActive(true);
    GameObject* close = main->transform().find("Close")->gameObject();
    engine::EventSystem::current()->click(close, engine::PointerButton::Secondary);
    EXPECT_TRUE(main->gameObject()->activeSelf()) << "only the primary button closes";
    engine::EventSystem::current()->click(close);
    // The panel is checked only after some frames have run, not directly after the click.
    runSeconds(0.1f);
    EXPECT_FALSE(main->gameObject()->activeSelf());
    EXPECT_FALSE(storage->gameObject()->activeSelf());
    EXPECT_FALSE(box->showStorage);
    EXPECT_FALSE(controller->backpack().SplitItem_Button->activeSelf());
    EXPECT_FALSE(controller->backpack().DropItem_Button->activeSelf());
    EXPECT_FALSE(controller->backpack().Buttons_ICIPannel->activeSelf());
}

// The panel must move exactly as far as the pointer. The drag starts at the header's centre and
// ends at (20, 4) + (-150, -60) from it, which gives the expected (-130, -56).
TEST_F(ItemViewControlsTest, DraggingAHeaderKeepsThePointOnThePanel) {
    GameObject* header = equipment->transform().find("Header")->gameObject();
    auto& panel = engine::RectTransform::of(*equipment->gameObject());
    const Vector2 grab = centre(header) + Vector2{20, 4};
    const engine::Vector3 before = panel.localPosition();
    dragTo(header, grab + Vector2{-150, -60});  // the drag starts at the header's centre
    step();
    const engine::Vector3 after = panel.localPosition();
    EXPECT_FLOAT_EQ(after.x - before.x, -130);
    EXPECT_FLOAT_EQ(after.y - before.y, -56);
}

TEST_F(ItemViewControlsTest, CoversFrameAndStyleFollowThePanel) {
    give(main, 0, Wood, 3);
    GameObject* cover = panel_layout::cover(viewAt(main, 0));
    cover->addComponent<SlotCover>();
    step();
    // Changed after the cover has already run a frame, so the cover must keep following the
    // panel's slot size rather than read it once.
    main->slotSize = 64;
    step();
    EXPECT_EQ(engine::RectTransform::of(*cover).sizeDelta(), Vector2(64, 64));

    // The slot's size and the frame's odd scale are set before the component is added. For a slot
    // of 50 the frame should become 40 wide and high, with its scale of 2 put back to 1.
    GameObject* frame = GameObject::create("Frame", &slot(main, 1)->transform());
    engine::RectTransform::of(*slot(main, 1)).setSizeDelta({50, 50});
    engine::RectTransform::of(*frame).setLocalScale({2, 2, 2});
    frame->addComponent<_SetSlotSize>();
    runSeconds(0.1f);
    EXPECT_EQ(engine::RectTransform::of(*frame).sizeDelta(), Vector2(40, 40));
    EXPECT_EQ(frame->transform().localScale().x, 1);

    // The design component finds its parts by itself: the amount text comes from the view in the
    // first slot, the only one given an item here, and the background from that slot's own image.
    auto* design = main->gameObject()->addComponent<DesignForInventory>();
    step();
    EXPECT_EQ(design->amountSlot.get(), panel_layout::amount(viewAt(main, 0))->getComponent<engine::Text>());
    EXPECT_EQ(design->backgroundSlot.get(), slot(main, 0)->getComponent<engine::Image>());
}

}  // namespace
}  // namespace interactiontest
