#pragma once
#include <string>
#include <utility>
#include <vector>

#include "GamePlayFixture.h"
#include "gameplay/RecipeCard.h"
#include "items/StorageInventory.h"
#include "persistence/PrefKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

// The game scene without its world at a chosen mission with both tutorial stages done, its
// backpack restored and empty, ready to be filled stack by stack.
class CraftingTest : public GamePlayTest {
public:
    // Item ids of the resources the recipes use.
    enum Id {
        Apple = 36,
        Fiber = 38,
        Leather = 39,
        Metal = 40,
        Rawhide = 41,
        Rope = 42,
        Stone = 43,
        Thick = 44,
        Wood = 45,
        WoodBoard = 47,
        Screw = 49
    };
    using Stacks = std::vector<std::pair<int, int>>;

protected:
    void startAt(int mission) {
        keys::mission.set(mission);
        keys::tutorial1.set("Yes");
        keys::tutorial2.set("Yes");
        usePictureFiles();
        enter(kWithoutWorld);
        run(0.7);  // the backpack restores itself from its record 0.5 s after it starts
        gc().GernericFun("Skip");
    }
    Inventory& bag() const { return *gc().player()._inventory.get(); }
    // Places a new stack of `amount` units of item `id` in the first free slot.
    void give(int id, int amount) {
        ASSERT_NE(bag().addItemToInventory(id, amount), nullptr) << "no room for item " << id;
        bag().updateItemList();
        bag().stackableSettings();
    }
    void give(const Stacks& stacks) {
        for (const auto& [id, amount] : stacks) give(id, amount);
    }
    // Selects `recipe` as a press of its recipe button does.
    void select(const std::string& recipe) {
        for (const auto& button : gc().craft().CraftItems_Button)
            if (button && button->gameObject()->name() == recipe)
                engine::EventSystem::ensure().setSelectedGameObject(button->gameObject());
        gc().CraftItemDesicion(recipe);
    }
    // "TITLE / TEXT" of the notification dialog while it is shown, else "".
    std::string notification() const {
        if (!shown(gc().dialogs().ItemCraftNotificationdlg)) return "";
        return gc().dialogs().NotifcationTitleText->text + " / " + gc().dialogs().NotifcationText->text;
    }
    RecipeCard& card() const { return *gc().craft().CraftItemDetail->getComponent<RecipeCard>(); }
    engine::Button& craftButton() const {
        return *gc().craft().Craft_Action_Fill->gameObject()->getComponent<engine::Button>();
    }
    // The stored inventory record's items as "NAME xN", in record order.
    static std::vector<std::string> record() {
        std::vector<std::string> out;
        const auto items = JsonHelper::FromJson(keys::dataInventory.get());
        if (items)
            for (const auto& item : *items)
                out.push_back(item->itemName + " x" + std::to_string(item->itemValue));
        return out;
    }
};
