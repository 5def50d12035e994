#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/InventoryTemplates.h"
#include "frontend/MainMenuController.h"
#include "gameplay/GameController.h"
#include "interaction/ConsumeItem.h"
#include "interaction/DragItem.h"
#include "items/EquipmentSystem.h"
#include "items/Inventory.h"
#include "items/InventoryScene.h"
#include "items/ItemOnObject.h"
#include "items/ItemResources.h"
#include "items/PanelLayout.h"
#include "items/StorageInventory.h"
#include "persistence/PrefKeys.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace invtest {

using engine::GameObject;
using ItemPtr = std::shared_ptr<Item>;

// A small game scene: a top canvas tagged "Canvas" and a game controller with the dialogs and
// buttons the inventory reaches. Every test starts with an empty preference store, fresh shared
// resources and the class-wide flags at their start values.
class InventoryTest : public ::testing::Test {
protected:
    static constexpr float kFps = 60;

    InventoryTest() {
        engine::resetClassWideState();
        engine::Prefs::install(std::make_unique<engine::MemoryPreferenceStore>());
        registerItemResources();
        registerInventoryTemplates();
        engine::Resources::clearCache();
        engine::Input::reset();
        engine::Screen::setSize(1280, 720);
        MainMenuController::slotvalue = 1;
        // The slot is past the tutorial and has its storage box, so the controller's start-up adds no
        // tutorial apple and keeps the box shown.
        keys::tutorial2.set("Yes");
        keys::storagebox.set("Done");
        GameController::dailyrewardflg = false;

        canvas = GameObject::create("Canvas");
        canvas->setTag("Canvas");
        canvas->addComponent<engine::Canvas>();

        GameObject* host = GameObject::create("GameController");
        controller = host->addComponent<GameController>();
        controller->dialogs().TaskDoneDlg = dialog("TaskDoneDlg");
        GameObject* frame = GameObject::create("Frame", &controller->dialogs().TaskDoneDlg->transform());
        GameObject::create("Banner", &frame->transform())->setActive(false);
        controller->dialogs().HelpDialoug = dialog("HelpDialoug");
        controller->backpack().Buttons_ICIPannel = dialog("Buttons_ICIPannel");
        controller->backpack().SplitItem_Button = dialog("SplitItem_Button");
        controller->backpack().DropItem_Button = dialog("DropItem_Button");
        controller->hud().Canvess = dialog("Canvess");
        controller->hud().Canvess->setActive(true);
    }
    ~InventoryTest() override { engine::Prefs::shutdown(); }

    // A hidden object under the canvas.
    GameObject* dialog(const std::string& name) {
        GameObject* g = GameObject::create(name, &canvas->transform());
        g->setActive(false);
        return g;
    }

    // A panel built from "Prefabs/Panel - Inventory" under the canvas, with its tag and name.
    Inventory* panel(const std::string& tag = "Panel", const std::string& name = "") {
        auto prefab = engine::Resources::load<engine::Prefab>("Prefabs/Panel - Inventory");
        GameObject* g = engine::instantiate(*prefab, &canvas->transform());
        g->setTag(tag);
        if (!name.empty()) g->setName(name);
        return g->getComponent<Inventory>();
    }
    // The main inventory panel, made the controller's current one.
    Inventory* mainPanel() {
        Inventory* inv = panel("MainInventory");
        controller->backpack().InventoryPannel = inv->gameObject();
        return inv;
    }

    // Runs frames at 60 fps.
    void step(int frames = 1) { engine.runFrames(frames, kFps); }
    // Runs frames until `s` seconds of game time have passed.
    void runSeconds(float s) { step(static_cast<int>(std::ceil(s * kFps)) + 1); }

    static GameObject* slot(Inventory* inv, int index) { return inv->slots().at(static_cast<size_t>(index)); }
    static ItemPtr itemAt(Inventory* inv, int index) { return Inventory::itemOf(slot(inv, index)); }
    // Names and amounts of the occupied slots, "" for empty ones: {"Wood x3", "", ...}.
    static std::vector<std::string> contents(Inventory* inv) {
        std::vector<std::string> out;
        for (GameObject* s : inv->slots()) {
            const ItemPtr item = Inventory::itemOf(s);
            out.push_back(item ? item->itemName + " x" + std::to_string(item->itemValue) : "");
        }
        return out;
    }
    // The occupied slots only, in slot order: {"Wood x50", ...}.
    static std::vector<std::string> occupied(Inventory* inv) {
        std::vector<std::string> out;
        for (const std::string& entry : contents(inv))
            if (!entry.empty()) out.push_back(entry);
        return out;
    }
    // Places a stack of `value` units of item `id` into slot `index` (no record write).
    static ItemPtr put(Inventory* inv, int index, int id, int value) {
        StorageInventory::storageflag = false;
        GameObject* view = inv->addItemToInventory(id, value);
        StorageInventory::storageflag = true;
        if (!view) return nullptr;
        view->transform().setParent(&slot(inv, index)->transform(), false);
        inv->updateItemList();
        return view->getComponent<ItemOnObject>()->item;
    }
    static engine::Text* amountText(Inventory* inv, int index) {
        GameObject* view = Inventory::itemViewOf(slot(inv, index));
        return view ? panel_layout::amount(view)->getComponent<engine::Text>() : nullptr;
    }

    engine::Engine engine;
    GameObject* canvas = nullptr;
    GameController* controller = nullptr;
};

// The (id, amount) pairs of a record text, in order.
inline std::vector<std::pair<int, int>> entries(const std::string& record) {
    std::vector<std::pair<int, int>> out;
    const auto parsed = nlohmann::json::parse(record);
    for (const auto& item : parsed.at("Items"))
        out.emplace_back(item.at("itemID").get<int>(), item.at("itemValue").get<int>());
    return out;
}

// An item database of made-up items with chosen limits, for the amount rules.
inline std::shared_ptr<ItemDataBaseList> smallDatabase() {
    auto db = std::make_shared<ItemDataBaseList>();
    auto add = [&](int id, const std::string& name, int maxStack, int templateAmount) {
        auto item =
            std::make_shared<Item>(name, id, "", engine::AssetRef("Icons/" + name), engine::AssetRef(),
                                   maxStack, ItemType::None, std::make_shared<std::vector<ItemAttribute>>());
        item->itemValue = templateAmount;
        db->itemList.push_back(item);
    };
    add(1, "Pebble", 20, 1);
    add(2, "Full", 5, 5);     // template amount equals its limit
    add(3, "Heavy", 20, 30);  // template amount above its limit
    add(4, "Single", 1, 1);
    add(5, "Pair", 2, 1);
    return db;
}

}  // namespace invtest
