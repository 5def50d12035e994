#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/GamePlayLayout.h"
#include "content/scenes/GamePlayParts.h"
#include "content/scenes/InventoryInteractionPanels.h"
#include "interaction/ConsumeItem.h"
#include "interaction/DragItem.h"
#include "interaction/ItemViews.h"
#include "items/EquipmentSystem.h"
#include "items/Hotbar.h"
#include "inventory/InventoryFixture.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "items/PlayerInventory.h"
#include "platform/packages/character/Vitals.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "stations/PickUpItem.h"

namespace interactiontest {

using engine::GameObject;
using engine::Vector2;
using ItemPtr = std::shared_ptr<Item>;

// Item ids of the item database the tests use.
enum Id {
    Apple = 36,
    Fiber = 38,
    Leather = 39,
    Metal = 40,
    Rope = 42,
    Stone = 43,
    Wood = 45,
    Meat = 46,
    WoodBoard = 47,
    Bread = 50,
    Axe = 51,
    Knife = 53,
    Pouch = 55,
    SmallBackpack = 56
};

// The game scene's inventory panels as the player meets them: the backpack on the left, the
// storage box on the right, the hotbar below, the equipment panel above, the craft grid (in the
// storage box's place) and the tooltip, on a 1280 × 720 screen; the player stands at (3, 0, 10).
// Pointer input goes through the event system as a mouse's would.
class InteractionTest : public invtest::InventoryTest {
protected:
    InteractionTest() {
        GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
        controller->dialogs().ItemCraftNotificationdlg = dialog("Notification");
        main = mainPanel();
        main->gameObject()->setName("Panel - Inventory(Clone)");
        controller->backpack().Inventories.emplace_back(main->gameObject());
        storage = panel("Panel", "Storage");
        engine::RectTransform::of(*main->gameObject()).setAnchoredPosition({-320, 0});
        engine::RectTransform::of(*storage->gameObject()).setAnchoredPosition({320, 0});

        player = GameObject::create("Player");
        player->setTag("Player");
        player->transform().setPosition({3, 0, 10});
        player->addComponent<PlayerInventory>(controller->backpack().Inventories);
        vitals = player->addComponent<engine::Vitals>();
        controller->player().PlayerObj = player;

        GamePlayHud hud;
        hud.canvas = canvas;
        hud.storagePanel = storage->gameObject();
        GameObject* box = GameObject::create("StorageBox");
        controller->world().StorageBox = box;
        auto* storageBox = box->addComponent<StorageInventory>();
        storageBox->inventory = storage->gameObject();
        buildInventoryInteraction(*controller, GamePlayLayout{}, hud, player);
        hotbar = inventoryNamed("Panel - Hotbar");
        equipment = inventoryNamed("Panel - Equipment");
        craft = inventoryNamed("Panel - Craft");
        step(2);
        for (Inventory* shown : {main, storage, equipment}) shown->gameObject()->setActive(true);
        runSeconds(0.6f);  // the backpack has restored itself from its (empty) record
    }

    static Inventory* inventoryNamed(const std::string& name) {
        GameObject* g = GameObject::find(name);
        return g ? g->getComponent<Inventory>() : nullptr;
    }
    static GameObject* viewAt(Inventory* inv, int index) { return Inventory::itemViewOf(slot(inv, index)); }

    // Places `value` units of `id` into `index` of `inv` and runs the frame that starts the view.
    ItemPtr give(Inventory* inv, int index, int id, int value) {
        ItemPtr item = put(inv, index, id, value);
        step();
        return item;
    }

    static Vector2 centre(GameObject* object) {
        engine::Canvas::layoutAll();
        const auto c = engine::RectTransform::of(*object).worldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // Where a pointer over a slot aims: its item's icon when it holds one, else the slot.
    static GameObject* aimAt(Inventory* inv, int index) {
        GameObject* view = viewAt(inv, index);
        return view ? panel_layout::icon(view) : slot(inv, index);
    }

    // A primary-button drag of the view in `from` that ends at `end` (off the screen: nothing there).
    static void dragTo(GameObject* grip, Vector2 end) {
        engine::EventSystem* events = engine::EventSystem::current();
        ASSERT_NE(events, nullptr);
        const Vector2 start = centre(grip);
        events->pointerMove(start);
        events->pointerDown(engine::PointerButton::Primary, start);
        for (int i = 1; i <= 4; ++i) events->pointerMove(start + (end - start) * (static_cast<float>(i) / 4));
        events->pointerUp(engine::PointerButton::Primary, end);
        events->processQueuedEvents();
    }
    void drag(Inventory* from, int index, Inventory* to, int target) {
        dragTo(aimAt(from, index), centre(aimAt(to, target)));
        step();
    }
    void dragToGround(Inventory* from, int index) {
        dragTo(aimAt(from, index), {-100, -100});
        step();
    }
    // A secondary-button press on the view in the slot.
    void rightClick(Inventory* inv, int index) {
        GameObject* view = viewAt(inv, index);
        ASSERT_NE(view, nullptr) << "slot " << index << " is empty";
        engine::EventSystem::current()->click(view, engine::PointerButton::Secondary);
        step();
    }
    void press(Inventory* inv, int index) {
        GameObject* view = viewAt(inv, index);
        ASSERT_NE(view, nullptr) << "slot " << index << " is empty";
        engine::EventSystem::current()->click(view);
        step();
    }

    // The stored record under `key` as "Name xN" entries.
    static std::vector<std::string> record(const std::string& key) {
        std::vector<std::string> out;
        if (!engine::Prefs::hasKey(key)) return out;
        if (auto items = JsonHelper::FromJson(engine::Prefs::getString(key)))
            for (const auto& item : *items)
                out.push_back(item->itemName + " x" + std::to_string(item->itemValue));
        return out;
    }
    // The occupied slots of a panel as "Name xN", in slot order.
    static std::vector<std::string> stacks(Inventory* inv) {
        std::vector<std::string> out;
        for (const std::string& s : contents(inv))
            if (!s.empty()) out.push_back(s);
        return out;
    }

    Inventory* main = nullptr;
    Inventory* storage = nullptr;
    Inventory* hotbar = nullptr;
    Inventory* equipment = nullptr;
    Inventory* craft = nullptr;
    GameObject* player = nullptr;
    engine::Vitals* vitals = nullptr;
};

// Records the class-wide item events in order: "equip Axe", "unequip Knife", "consume Apple".
class ItemEventLog {
public:
    ItemEventLog() {
        ids_.push_back(
            {&Inventory::ItemEquip, Inventory::ItemEquip.add([this](const ItemPtr& i) { log("equip", i); })});
        ids_.push_back({&Inventory::UnEquipItem,
                        Inventory::UnEquipItem.add([this](const ItemPtr& i) { log("unequip", i); })});
        ids_.push_back({&Inventory::ItemConsumed,
                        Inventory::ItemConsumed.add([this](const ItemPtr& i) { log("consume", i); })});
    }
    ~ItemEventLog() {
        for (auto [event, id] : ids_) event->remove(id);
    }
    std::vector<std::string> events;

private:
    void log(const char* what, const ItemPtr& item) {
        events.push_back(std::string(what) + " " + item->itemName);
    }
    std::vector<std::pair<ClassEvent<const ItemPtr&>*, int>> ids_;
};

}  // namespace interactiontest
