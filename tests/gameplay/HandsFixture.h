#pragma once
#include <string>

#include "PlayFixture.h"
#include "items/Inventory.h"
#include "items/PanelLayout.h"
#include "items/StorageInventory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

// The play fixture with the player's hands on the interface: drags between the panels' slots,
// presses and right-clicks through the event system, as a mouse makes them.
class HandsTest : public PlayTest {
public:
    using GameObject = engine::GameObject;
    using Vector2 = engine::Vector2;

    static Vector2 centre(GameObject* object) {
        engine::Canvas::layoutAll();
        const auto c = engine::RectTransform::of(*object).worldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // Where a pointer over slot `index` of `panel` aims: its item's icon when it holds one.
    static GameObject* aimAt(GameObject* panel, int index) {
        GameObject* slot = panel->getComponent<Inventory>()->slots().at(static_cast<size_t>(index));
        GameObject* view = Inventory::itemViewOf(slot);
        return view ? panel_layout::icon(view) : slot;
    }
    // A mouse drag from slot `from` of `source` to slot `to` of `target`, as a player's.
    void drag(GameObject* source, int from, GameObject* target, int to) {
        engine::EventSystem* events = engine::EventSystem::current();
        ASSERT_NE(events, nullptr);
        const Vector2 start = centre(aimAt(source, from));
        const Vector2 end = centre(aimAt(target, to));
        events->pointerMove(start);
        events->pointerDown(engine::PointerButton::Primary, start);
        for (int i = 1; i <= 4; ++i) events->pointerMove(start + (end - start) * (static_cast<float>(i) / 4));
        events->pointerUp(engine::PointerButton::Primary, end);
        events->processQueuedEvents();
        run(kFrame);
    }
    // A press on `object` as the player's finger would make it.
    static void press(GameObject* object) {
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(engine::EventSystem::current()->click(object)) << object->name();
    }
    // A right-click on the stack in slot `index` of `panel`: a worn thing is put on or taken off.
    void rightClick(GameObject* panel, int index) {
        ASSERT_GE(index, 0);
        GameObject* view = Inventory::itemViewOf(panel->getComponent<Inventory>()->slots().at(static_cast<size_t>(index)));
        ASSERT_NE(view, nullptr) << panel->name() << ":" << index;
        ASSERT_TRUE(engine::EventSystem::current()->click(view, engine::PointerButton::Secondary));
        run(kFrame);
    }
    // A press on the stack in slot `index` of the backpack, then on its `area` (use or delete).
    void pressStackThen(int index, GameObject* (*area)(const GameObject*)) {
        GameObject* view = Inventory::itemViewOf(bagInventory().slots().at(static_cast<size_t>(index)));
        ASSERT_NE(view, nullptr) << "backpack slot " << index;
        press(view);
        run(kFrame);
        press(area(bag()));
        run(kFrame);
    }
    // The first occupied slot of `panel`, -1 when none is.
    static int firstStack(GameObject* panel) {
        const auto slots = panel->getComponent<Inventory>()->slots();
        for (size_t i = 0; i < slots.size(); ++i)
            if (Inventory::itemViewOf(slots[i])) return static_cast<int>(i);
        return -1;
    }
    Inventory& bagInventory() const { return *gc().player()._inventory.get(); }
    GameObject* bag() const { return gc().backpack().InventoryPannel.get(); }
    // Stands next to `object`, facing nothing in particular.
    void standAt(const engine::Ref<GameObject>& object) {
        gc().player().PlayerObj->transform().setPosition(object->transform().position());
        run(0.1);
    }
    // Opens the recipes and picks `recipe`, ready for a press of the craft button.
    void chooseRecipe(const char* recipe) {
        gc().CraftPanelActive();
        for (const auto& button : gc().craft().CraftItems_Button)
            if (button && button->gameObject()->name() == recipe)
                engine::EventSystem::ensure().setSelectedGameObject(button->gameObject());
        gc().CraftItemDesicion(recipe);
    }
    void pressCraft() { press(gc().craft().Craft_Action_Fill->gameObject()); }
    GameObject* box() const {
        return gc().world().StorageBox->getComponent<StorageInventory>()->inventory.get();
    }
    // Opens the storage box, standing at it.
    void openBox() {
        standAt(gc().world().StorageBox);
        gc().world().StorageBox->getComponent<StorageInventory>()->openstorage();
        run(1.0);
        ASSERT_TRUE(box()->activeInHierarchy());
    }
};
