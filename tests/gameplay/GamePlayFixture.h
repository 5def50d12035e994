#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/scenes/GamePlayScenes.h"
#include "frontend/MainMenuController.h"
#include "gameplay/EndPointsController.h"
#include "gameplay/GameController.h"
#include "items/EquipmentSystem.h"
#include "items/Inventory.h"
#include "items/ItemOnObject.h"
#include "items/StorageInventory.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/DataFolder.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/device/Application.h"
#include "platform/packages/device/Device.h"
#include "platform/ui/PictureFiles.h"
#include "support/TempDir.h"

// The real game scene on slot 1 of an empty preference store: the game's content registered, the
// class-wide state of the controller at its process start values, the device online. Rules the
// island takes no part in enter the scene without its world (kWithoutWorld): the same controller,
// player, mission set-ups, structures and interface, without the ground, the island, the stations,
// the world scripts and the models.
class GamePlayTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr const char* kWholeScene = "GamePlay";
    static constexpr const char* kWithoutWorld = "GamePlayWithoutWorld";

    void SetUp() override {
        engine::DataFolder::set(dataDir.path());
        engine::Prefs::install(std::make_unique<engine::MemoryPreferenceStore>());
        engine::Audio::setBackend(nullptr);
        engine::Random::seed(3);
        engine::Device::reset();
        engine::HouseAds::setReady(true);
        engine::Application::reset();
        engine::Time::setTimeScale(1);
        engine::resetClassWideState();
        MainMenuController::slotvalue = 1;
        registerGameContent(DeviceSettings{});
        engine::SceneManager::registerScene(kWithoutWorld, -1, [](engine::Scene& scene) {
            buildGamePlaySceneParts(scene, GamePlaySceneParts{.world = false});
        });
        engine::Resources::clearCache();
    }
    void TearDown() override {
        engine::Clock::reset();
        engine::Prefs::shutdown();
        engine::resetClassWideState();
        engine::DataFolder::reset();
    }

    // Makes the game's own pictures (data/pictures) the sprites of their paths, as the app does,
    // for a test of what a panel shows; other tests run on the stand-ins.
    static void usePictureFiles() {
        engine::registerPictureFiles(engine::Resources::dataRoot() / "pictures");
    }

    // Switches to `name` at once and runs its first frame, as a scene change does.
    void enter(const std::string& name = kWholeScene) {
        engine::SceneManager::loadScene(name);
        engine.applyPendingSceneLoad();
        engine.frame(kFrame);
    }
    std::string sceneName() const { return engine::SceneManager::activeScene()->name(); }
    // Runs frames until `seconds` of game time have passed.
    void run(double seconds) {
        const double until = engine::Time::time() + seconds - 1e-6;
        while (engine::Time::time() < until) engine.frame(kFrame);
    }
    // Runs frames until the scene `name` is active; returns the game time that took, or a
    // negative number when it had not come after `limit` seconds.
    double runUntilScene(const std::string& name, double limit = 30) {
        const double from = engine::Time::time();
        while (sceneName() != name) {
            if (engine::Time::time() - from > limit) return -1;
            engine.frame(kFrame);
        }
        return engine::Time::time() - from;
    }

    // Runs frames until a new game controller is live (the game scene was built again); returns the
    // game time that took, or a negative number when none came within `limit` seconds.
    double runUntilNewController(double limit = 30) {
        const uint64_t before = GameController::_instance ? GameController::_instance->instanceId() : 0;
        const double from = engine::Time::time();
        while (!GameController::_instance || GameController::_instance->instanceId() == before) {
            if (engine::Time::time() - from > limit) return -1;
            engine.frame(kFrame);
        }
        return engine::Time::time() - from;
    }

    GameController& gc() const { return *GameController::_instance.get(); }
    // The items of the main inventory's occupied slots: {"Apple x1", ...}.
    std::vector<std::string> backpack() const {
        std::vector<std::string> out;
        for (engine::GameObject* slot : gc().player()._inventory->slots())
            if (auto item = Inventory::itemOf(slot); item && !Inventory::itemViewOf(slot)->isDestroying())
                out.push_back(item->itemName + " x" + std::to_string(item->itemValue));
        return out;
    }
    static bool shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    template <class Widget>
    static bool shown(const engine::Ref<Widget>& widget) {
        return widget && widget->gameObject()->activeSelf();
    }

    support::TempDir dataDir{"castaway-gameplay"};
    engine::Engine engine;
};
