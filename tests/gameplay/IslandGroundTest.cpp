#include <string>

#include "GamePlayFixture.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace {

using engine::GameObject;

// Every thing the game scene puts on the island (its trees, palms, rocks, animals and ground items,
// the missions' start and end points and the structures) starts on the ground: not under the
// terrain and, except what the story puts at sea, not in the water.
TEST_F(GamePlayTest, EverythingOnTheIslandStartsOnDryGround) {
    keys::mission.set(5);
    enter();
    GameObject* island = GameObject::find("Island");
    ASSERT_NE(island, nullptr);
    int checked = 0;
    auto check = [&](GameObject& object, const std::string& where) {
        const engine::Vector3 p = object.transform().position();
        const auto ground = engine::Physics::groundHeight(p.x, p.z);
        ASSERT_TRUE(ground) << where;
        EXPECT_GE(p.y, *ground - 1e-3f) << where << " " << object.name() << " is under the ground";
        EXPECT_GT(*ground, 0.0f) << where << " " << object.name() << " stands in the sea";
        ++checked;
    };
    for (int a = 0; a < island->transform().childCount(); ++a) {
        GameObject* area = island->transform().getChild(a)->gameObject();
        for (int i = 0; i < area->transform().childCount(); ++i)
            check(*area->transform().getChild(i)->gameObject(), area->name());
    }
    GameObject* missions = GameObject::find("Missions");
    ASSERT_NE(missions, nullptr);
    for (int n = 2; n < missions->transform().childCount(); ++n) {  // missions 0 and 1 begin at sea
        engine::Transform* setup = missions->transform().getChild(n);
        for (const char* part : {"StartPoint", "EndPoint"})
            if (engine::Transform* t = setup->find(part))
                check(*t->gameObject(), "Mission" + std::to_string(n));
    }
    if (engine::Transform* shore = missions->transform().find("Mission1/EndPoint"))
        check(*shore->gameObject(), "Mission1");
    GameObject* structures = GameObject::find("Structures");
    ASSERT_NE(structures, nullptr);
    for (int i = 0; i < structures->transform().childCount(); ++i)
        check(*structures->transform().getChild(i)->gameObject(), "Structures");
    EXPECT_GT(checked, 300) << "the island was built";
}

}  // namespace
