#pragma once
#include <string>
#include <vector>

#include "items/Item.h"
#include "items/ItemDataBaseList.h"
#include "stations/NodeFixture.h"
#include "stations/PickUpItem.h"
#include "stations/TargetsInRange.h"

namespace groundtest {

using engine::GameObject;
using engine::Vector3;

// The small game scene of the node tests with the player's pick-up trigger (a sphere of 1.5
// units on a child of the player), the pick-up button and the help card. Ground items are placed
// far away and then moved into the trigger, frame by frame, as a walk over them would.
class GroundTest : public nodetest::NodeTest {
protected:
    static constexpr Vector3 kFarAway{100, 0, 100};

    GroundTest() {
        auto* body = player->addComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        GameObject* trigger = GameObject::create("PickUpTrigger", &player->transform());
        engine::addSphereCollider(trigger, 1.5f, true);
        reach = trigger->addComponent<TargetsInRange>();

        button = hidden("PickUpButton");
        controller->hud().Pickup_Button = button;
        controller->hud().PickUpButton = button;
        controller->dialogs().HelpDialoug = hidden("HelpDialoug");
        database = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
        step();
    }

    // A ground item holding `amount` of item `id`, tagged `tag`, lying far from the player.
    GameObject* groundItem(int id, const std::string& tag = "Untagged", int amount = 1) {
        auto item = database->getItemByID(id);
        item->itemValue = amount;
        GameObject* g = PickUpItem::spawn(item, kFarAway);
        g->setTag(tag);
        return g;
    }
    // Moves `object` next to the player and runs the frame whose physics step reports it.
    void walkOver(GameObject* object) {
        object->transform().setPosition(player->transform().position() + Vector3{0.5f, 0, 0});
        step();
    }
    void walkAwayFrom(GameObject* object) {
        object->transform().setPosition(kFarAway);
        step();
    }
    bool buttonShown() const { return button->activeSelf(); }
    // The names of the listed ground items, oldest first ("gone" for entries whose item is gone).
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (const auto& t : reach->targets) names.push_back(t ? t->gameObject()->name() : "gone");
        return names;
    }

    TargetsInRange* reach = nullptr;
    GameObject* button = nullptr;
    std::shared_ptr<ItemDataBaseList> database;
};

}  // namespace groundtest
