#pragma once
#include <string>
#include <vector>

#include "GamePlayFixture.h"
#include "content/island/IslandObjects.h"
#include "gameplay/SceneLayout.h"
#include "persistence/PrefKeys.h"
#include "platform/packages/analytics/Analytics.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponHit.h"
#include "platform/packages/character/WeaponManager.h"
#include "platform/physics/Collider.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "stations/ResourceHitDelivery.h"

// The game scene past the tutorial at a chosen mission, with the player's hands on the tools:
// animals to kill and trees to fell with the weapon in hand, as the character package delivers
// its hits.
class PlayTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        ResourceHitDelivery::install();
        engine::Analytics::takeRecent();
    }

    // Enters the game scene (without its world unless asked for) at `mission` with both tutorial
    // stages done, once the backpack has been restored from its record.
    void play(int mission, const std::string& scene = kWithoutWorld) {
        keys::mission.set(mission);
        keys::tutorial1.set("Yes");
        keys::tutorial2.set("Yes");
        enter(scene);
        run(0.6);
    }

    engine::WeaponManager& weapons() const { return *gc().player().weaponManager.get(); }
    engine::Weapon* weapon(const std::string& name) const { return weapons().findWeapon(name); }
    // Switches to weapon slot `slot` and waits until it is in hand.
    void takeOut(int slot) {
        ASSERT_TRUE(weapons().switchToSlot(slot)) << "slot " << slot;
        run(0.4);
    }

    // One hit of the weapon in hand (bare hands when none) on `target`.
    void hit(engine::GameObject* target) {
        engine::Collider* collider = target->getComponentInChildren<engine::Collider>();
        ASSERT_NE(collider, nullptr) << target->name();
        engine::WeaponHit::deliver(weapons().currentWeapon(), *collider, target->transform().position());
    }
    // An animal `kind` that one hit of anything kills, killed by the player with the weapon in hand.
    void kill(const std::string& kind) {
        engine::GameObject* animal = island::makeAnimal(nullptr, {0, 0, 3}, kind, 1, 1);
        hit(animal);
    }
    // A tree felled by five hits of the weapon in hand; waits for its fall (and the task check).
    void fellTree() {
        engine::GameObject* tree = island::makeTree(nullptr, {0, 0, 3});
        for (int i = 0; i < 5; ++i) hit(tree);
        run(0.3);
        engine::GameObject::destroy(tree);
    }

    // The tool names on the shown tool bar slots, left to right.
    std::vector<std::string> toolBar() const {
        std::vector<std::string> names;
        for (const auto& slot : gc().hud().ToolBar_Button)
            if (slot->activeSelf()) names.push_back(slot->getComponent<engine::Image>()->spriteName());
        return names;
    }
    // The index of the one fire button icon shown among its icons, -1 if not one.
    static int fireIcon() {
        engine::GameObject* fire = engine::GameObject::find("Button-Fire");
        if (!fire) return -1;
        int shownIcon = -1;
        for (int i = 0; i < scene_layout::kFireIcons; ++i) {
            if (!fire->transform().getChild(i)->gameObject()->activeSelf()) continue;
            if (shownIcon >= 0) return -1;
            shownIcon = i;
        }
        return shownIcon;
    }
    // Presses `object` as the player's finger would.
    static void press(engine::GameObject* object) {
        ASSERT_NE(engine::EventSystem::current(), nullptr);
        ASSERT_TRUE(engine::EventSystem::current()->click(object)) << object->name();
    }
    // The analytics events sent since the last call.
    static std::vector<std::string> takeEvents() {
        std::vector<std::string> names;
        for (const auto& e : engine::Analytics::takeRecent()) names.push_back(e.name);
        return names;
    }
};
