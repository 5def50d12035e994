/*
 * Builds the scene in its constructor, so a harness creates one FuzzScene and reuses it for each
 * input. Shared state is set up first, then the objects, and the engine runs last. What one input
 * changes stays for the next, so a harness that alters the scene tidies up after itself, as by
 * emptying the panel.
 */
#pragma once
// A small game scene that lives for the whole fuzzing run: a canvas tagged "Canvas", the game
// controller, and the main inventory panel (tagged "MainInventory") built from its template, with
// an empty preference store in slot 1 and the log silenced.
#include <memory>

#include "content/InventoryTemplates.h"
#include "frontend/MainMenuController.h"
#include "gameplay/GameController.h"
#include "items/Inventory.h"
#include "items/ItemResources.h"
#include "items/StorageInventory.h"
#include "persistence/PrefKeys.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

struct FuzzScene {
    FuzzScene() {
        engine::Log::setSink([](engine::LogLevel, std::string_view) {});
        // Comes before the settings below so that it cannot undo them.
        engine::resetClassWideState();
        // Keeps the preferences in memory, so inputs leave no file behind.
        engine::Prefs::install(std::make_unique<engine::MemoryPreferenceStore>());
        registerItemResources();
        registerInventoryTemplates();
        engine::Screen::setSize(1280, 720);
        // Set before the keys are written, because keys kept per slot take their slot from it.
        MainMenuController::slotvalue = 1;
        keys::tutorial2.set("Yes");
        keys::storagebox.set("Done");

        canvas = engine::GameObject::create("Canvas");
        canvas->setTag("Canvas");
        canvas->addComponent<engine::Canvas>();
        engine::GameObject* host = engine::GameObject::create("GameController");
        controller = host->addComponent<GameController>();
        // The list holds the addresses of the controller's pointer fields, so the loop can fill
        // each with its own hidden object.
        for (auto* field :
             {&controller->dialogs().TaskDoneDlg, &controller->dialogs().HelpDialoug,
              &controller->backpack().Buttons_ICIPannel, &controller->backpack().SplitItem_Button,
              &controller->backpack().DropItem_Button, &controller->hud().Canvess}) {
            engine::GameObject* g = engine::GameObject::create("Dialog", &canvas->transform());
            g->setActive(false);
            *field = g;
        }
        // Needs TaskDoneDlg, which the loop above has just filled, as its parent.
        engine::GameObject* frame =
            engine::GameObject::create("Frame", &controller->dialogs().TaskDoneDlg->transform());
        engine::GameObject::create("Banner", &frame->transform())->setActive(false);
        auto prefab = engine::Resources::load<engine::Prefab>("Prefabs/Panel - Inventory");
        engine::GameObject* g = engine::instantiate(*prefab, &canvas->transform());
        g->setTag("MainInventory");
        g->setName("Inventory");
        panel = g->getComponent<Inventory>();
        controller->backpack().InventoryPannel = g;
        // Lets the new components run their first frames before any input reaches them.
        engine.runFrames(2);
    }

    // Members are constructed before the constructor's body runs, so the engine exists when the
    // first object is created. The pointers below do not own their objects.
    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    GameController* controller = nullptr;
    Inventory* panel = nullptr;
};
