#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/InventoryTemplates.h"
#include "frontend/MainMenuController.h"
#include "gameplay/GameController.h"
#include "items/Inventory.h"
#include "items/ItemResources.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponHit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "stations/ResourceHitDelivery.h"

namespace nodetest {

using engine::GameObject;

// A small game scene on slot 1: a game controller with its main inventory, the pop-ups and tool
// gauges the nodes use, the task-complete dialog, and a player with vitals. The tool hits reach
// the nodes through the installed delivery.
class NodeTest : public ::testing::Test {
protected:
    static constexpr float kFps = 60;

    NodeTest() {
        engine::Prefs::install(std::make_unique<engine::MemoryPreferenceStore>());
        registerItemResources();
        registerInventoryTemplates();
        engine::Resources::clearCache();
        engine::Screen::setSize(1280, 720);
        MainMenuController::slotvalue = 1;
        keys::mission.set(5);
        keys::tutorial2.set("Yes");

        canvas = GameObject::create("Canvas");
        canvas->setTag("Canvas");
        canvas->addComponent<engine::Canvas>();
        auto prefab = engine::Resources::load<engine::Prefab>("Prefabs/Panel - Inventory");
        GameObject* panel = engine::instantiate(*prefab, &canvas->transform());
        panel->setTag("MainInventory");
        inventory = panel->getComponent<Inventory>();

        player = GameObject::create("Player");
        player->setTag("Player");
        vitals = player->addComponent<engine::Vitals>();

        GameObject* host = GameObject::create("GameController");
        host->setActive(false);
        controller = host->addComponent<GameController>();
        controller->player().PlayerObj = player;
        controller->backpack().InventoryPannel = panel;
        controller->player()._inventory = inventory;
        controller->dialogs().TaskDoneDlg = hidden("TaskDoneDlg");
        controller->dialogs().ItemCraftNotificationdlg = hidden("ItemCraftNotificationdlg");
        controller->hud().Wood_Animated = hidden("Wood_Animated");
        controller->hud().Cocnut_Animated = hidden("Cocnut_Animated");
        controller->hud().Stone_Animated = hidden("Stone_Animated");
        controller->hud().Axe_Fill = hidden("Axe_Fill")->addComponent<engine::Image>();
        controller->hud().PickAxe_Fill = hidden("PickAxe_Fill")->addComponent<engine::Image>();
        host->setActive(true);

        axe = weapon("Axe");
        pickAxe = weapon("PickAxe");
        knife = weapon("Knife");
        ResourceHitDelivery::install();
        step();
    }
    ~NodeTest() override {
        ResourceHitDelivery::uninstall();
        engine::Prefs::shutdown();
    }

    GameObject* hidden(const std::string& name) {
        GameObject* g = GameObject::create(name, &canvas->transform());
        g->setActive(false);
        return g;
    }
    static engine::Weapon* weapon(const std::string& name) {
        GameObject* g = GameObject::create(name);
        return g->addComponent<engine::Weapon>();
    }

    // A node object tagged `tag` carrying `Node`, with a mesh collider and, when `body`, a kinematic
    // rigid body without gravity or drag (so its velocity shows the pushes it got).
    template <class Node>
    Node* node(const std::string& tag, const std::string& name = "Node", bool body = true) {
        GameObject* g = GameObject::create(name);
        g->setTag(tag);
        g->addComponent<engine::Collider>(engine::ColliderShape::Mesh);
        if (body) {
            auto* rb = g->addComponent<engine::Rigidbody>();
            rb->isKinematic = true;
            rb->useGravity = false;
        }
        return g->addComponent<Node>();
    }

    // One hit of `tool` (nullptr: bare hands) on the node's collider, as the weapon manager deals it.
    static void hit(engine::Component* node, engine::Weapon* tool) {
        engine::WeaponHit::deliver(tool, *node->getComponent<engine::Collider>(), {});
    }

    // Units of `name` held in the main inventory.
    int held(const std::string& name) const {
        int total = 0;
        for (GameObject* s : inventory->slots())
            if (auto item = Inventory::itemOf(s); item && item->itemName == name) total += item->itemValue;
        return total;
    }

    void step(int frames = 1) { engine.runFrames(frames, kFps); }
    // Runs frames until `s` seconds of game time have passed.
    void runSeconds(float s) { step(static_cast<int>(std::ceil(s * kFps)) + 1); }

    engine::Engine engine;
    GameObject* canvas = nullptr;
    GameObject* player = nullptr;
    engine::Vitals* vitals = nullptr;
    Inventory* inventory = nullptr;
    GameController* controller = nullptr;
    engine::Weapon* axe = nullptr;
    engine::Weapon* pickAxe = nullptr;
    engine::Weapon* knife = nullptr;
};

}  // namespace nodetest
