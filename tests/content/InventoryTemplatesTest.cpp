/*
 * Instantiates the inventory interface templates and checks the structure that the item and panel
 * code relies on. The fixture registers the item resources and the templates, and `make` loads a
 * prefab by path and returns a fresh copy of it. The tests then reach the parts through
 * panel_layout, which finds them for a given view or panel, and compare tags, names, child counts
 * and components. Where a component refers to another part, the reference must lead into the same
 * copy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "content/InventoryTemplates.h"
#include "interaction/ConsumeItem.h"
#include "interaction/DragItem.h"
#include "interaction/ShowTooltip.h"
#include "interaction/SplitItem.h"
#include "items/Inventory.h"
#include "items/ItemOnObject.h"
#include "items/ItemResources.h"
#include "items/PanelLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using engine::GameObject;

// Shared setup for the template tests; the objects they make are not deleted by hand.
class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        registerItemResources();
        registerInventoryTemplates();
        // Prefabs cached by an earlier test are dropped, so the loads below go through the
        // registrations just made.
        engine::Resources::clearCache();
    }
    GameObject* make(const std::string& path) {
        auto prefab = engine::Resources::load<engine::Prefab>(path);
        // A path that loads nothing gives nullptr instead of an instance.
        return prefab ? engine::instantiate(*prefab) : nullptr;
    }

    engine::Engine engine;
};

TEST_F(TemplateTest, EveryTemplateIsASharedResourceNamedAfterItsPath) {
    for (const char* name : {"Canvas - Inventory", "Slot - Inventory", "Slots - Inventory", "Item",
                             "DraggingItem", "Panel - Inventory"}) {
        const std::string path = std::string("Prefabs/") + name;
        auto prefab = engine::Resources::load<engine::Prefab>(path);
        ASSERT_NE(prefab, nullptr) << path;
        // A second load must return the same shared prefab, not build another one.
        EXPECT_EQ(prefab, engine::Resources::load<engine::Prefab>(path));
        // A copy is named after its template plus a suffix, so "Item" becomes "Item(Clone)". Code
        // that looks up an instance by name has to include it.
        EXPECT_EQ(engine::instantiate(*prefab)->name(), std::string(name) + "(Clone)");
    }
}

TEST_F(TemplateTest, TheItemViewHasIconAmountAndCoverInOrderAndItsComponents) {
    GameObject* view = make("Prefabs/Item");
    // Fatal, because the lookups that follow go on to use the icon, the amount and the cover
    // without a null check.
    ASSERT_EQ(view->transform().childCount(), 3);
    EXPECT_EQ(panel_layout::icon(view)->tag(), "ItemIcon");
    EXPECT_NE(panel_layout::icon(view)->getComponent<engine::Image>(), nullptr);
    EXPECT_NE(panel_layout::amount(view)->getComponent<engine::Text>(), nullptr);
    EXPECT_NE(panel_layout::cover(view)->getComponent<engine::Image>(), nullptr);
    auto* shown = view->getComponent<ItemOnObject>();
    ASSERT_NE(shown, nullptr);
    // The view's own image field must point at the icon of this instance. A reference still
    // leading to the template would have the view update a picture that isn't on screen.
    EXPECT_EQ(shown->image.get(), panel_layout::icon(view)->getComponent<engine::Image>());
    EXPECT_EQ(shown->text.get(), panel_layout::amount(view)->getComponent<engine::Text>());
    EXPECT_NE(view->getComponent<DragItem>(), nullptr);
    EXPECT_NE(view->getComponent<ConsumeItem>(), nullptr);
    EXPECT_NE(view->getComponent<SplitItem>(), nullptr);
    EXPECT_NE(view->getComponent<ShowTooltip>(), nullptr);
    EXPECT_NE(view->getComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(TemplateTest, SlotsContainerAndDraggingHolderCarryTheirTags) {
    EXPECT_EQ(make("Prefabs/Slot - Inventory")->tag(), "Slot");
    GameObject* container = make("Prefabs/Slots - Inventory");
    EXPECT_NE(container->getComponent<engine::GridLayoutGroup>(), nullptr);
    // The bare container starts without slots, unlike the one inside the panel template, which
    // comes with 25.
    EXPECT_EQ(container->transform().childCount(), 0);
    GameObject* holder = make("Prefabs/DraggingItem");
    EXPECT_EQ(holder->tag(), "DraggingItem");
    EXPECT_EQ(holder->name(), "DraggingItem(Clone)");
    // The holder lets pointer raycasts through, so an item carried under the pointer doesn't hide
    // the slot beneath it.
    EXPECT_FALSE(holder->getComponent<engine::CanvasGroup>()->blocksRaycasts);
}

TEST_F(TemplateTest, ThePanelHasFrameSlotsTitleAndTwoHiddenActionAreas) {
    GameObject* panel = make("Prefabs/Panel - Inventory");
    EXPECT_EQ(panel->name(), "Panel - Inventory(Clone)");
    EXPECT_EQ(panel->tag(), "Panel");
    // The background frame, the slot container, the title and the two action areas make five.
    ASSERT_EQ(panel->transform().childCount(), 5);
    EXPECT_NE(panel_layout::background(panel)->getComponent<engine::Image>(), nullptr);
    GameObject* slots = panel_layout::slotContainer(panel);
    EXPECT_NE(slots->getComponent<engine::GridLayoutGroup>(), nullptr);
    EXPECT_EQ(slots->transform().childCount(), 25);
    for (int i = 0; i < slots->transform().childCount(); ++i) {
        GameObject* slot = slots->transform().getChild(i)->gameObject();
        EXPECT_EQ(slot->tag(), "Slot") << "slot " << i;
        // Index 0 is named "1" and index 24 is named "25".
        EXPECT_EQ(slot->name(), std::to_string(i + 1)) << "the slots are numbered from 1";
    }
    for (GameObject* area : panel_layout::itemActionAreas(panel)) {
        ASSERT_NE(area, nullptr);
        // The areas exist from the start but are switched off by their own flag, not through a
        // parent.
        EXPECT_FALSE(area->activeSelf());
        EXPECT_NE(area->getComponent<engine::Button>(), nullptr);
    }
    auto* inventory = panel->getComponent<Inventory>();
    ASSERT_NE(inventory, nullptr);
    // The inventory must refer to the container of this copy, the same object the layout lookup
    // found.
    EXPECT_EQ(inventory->SlotContainer.get(), slots);
    EXPECT_NE(inventory->prefabItem, nullptr);
    EXPECT_NE(inventory->itemDatabase, nullptr);
}

TEST_F(TemplateTest, TheCanvasTemplateHoldsOnePanel) {
    GameObject* root = make("Prefabs/Canvas - Inventory");
    EXPECT_NE(root->getComponent<engine::Canvas>(), nullptr);
    ASSERT_EQ(root->transform().childCount(), 1);
    auto* panel = root->getComponentInChildren<Inventory>(true);
    ASSERT_NE(panel, nullptr);
    // The component search also goes below the first level, so finding the panel doesn't yet show
    // that it sits directly under the canvas.
    EXPECT_EQ(panel->transform().parent(), &root->transform()) << "the panel is the canvas's own child";
}

}  // namespace
