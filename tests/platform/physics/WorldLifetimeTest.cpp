/*
 * Checks that a mover without a collider never brings a physics world into being when it leaves,
 * and that a mover added once a world exists is still taken into account. The first part is one
 * parameterized test, run once for each way of leaving listed in the instantiation.
 * PhysicsWorld::find() serves as the probe, as it returns null while there is no world.
 */
#include <functional>
#include <ostream>

#include "PhysicsFixture.h"
#include "platform/core/Scene.h"
#include "platform/physics/Mover.h"
#include "platform/physics/PhysicsWorld.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::PhysicsWorld;

constexpr float kFrame = 0.1f;

// What happens to an object with a mover and no collider, in an engine without a physics world.
struct LeaveCase {
    const char* name;
    std::function<void(GameObject* walker, engine::Engine& engine)> leave;
};

// GoogleTest finds this overload through the parameter's namespace and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class MoverWithoutWorld : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(MoverWithoutWorld, LeavingMakesNoPhysicsWorld) {
    engine::SceneManager::registerScene(
        "Beach", 1, [](engine::Scene&) { GameObject::create("Walker")->addComponent<engine::Mover>(); });
    engine::SceneManager::loadScene("Beach");
    step();
    GameObject* walker = GameObject::find("Walker");
    ASSERT_NE(walker, nullptr);
    // Checked before leaving as well, so that a world made by the mover's arrival is not blamed on
    // its departure.
    EXPECT_EQ(PhysicsWorld::find(), nullptr);

    GetParam().leave(walker, engine);
    EXPECT_EQ(PhysicsWorld::find(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MoverWithoutWorld,
    ::testing::Values(LeaveCase{"SwitchedOff", [](GameObject* w, engine::Engine&) { w->setActive(false); }},
                      LeaveCase{"MoverDisabled",
                                [](GameObject* w, engine::Engine&) {
                                    w->getComponent<engine::Mover>()->setEnabled(false);
                                }},
                      LeaveCase{"Destroyed",
                                [](GameObject* w, engine::Engine& e) {
                                    // The destroy is deferred, so a frame has to run before the
                                    // test looks for a world; otherwise the walker would not have
                                    // left yet.
                                    GameObject::destroy(w);
                                    e.frame(kFrame);
                                }},
                      LeaveCase{"SceneLeft",
                                [](GameObject*, engine::Engine& e) {
                                    engine::SceneManager::registerScene("Cove", 2, [](engine::Scene&) {});
                                    engine::SceneManager::loadScene("Cove");
                                    e.frame(kFrame);
                                }}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AMoverJoiningAWorldLaterStillCountsAsMoving) {
    zone("EndPoint", {0, 0, 0});
    step();
    ASSERT_NE(PhysicsWorld::find(), nullptr);
    GameObject* walker = GameObject::create("Walker");
    walker->transform().setPosition({0, 0, 10});
    engine::addSphereCollider(walker, 0.5f);
    walker->addComponent<ContactProbe>(&trace);
    // This step lets the world take in the walker as a collider that does not move. The Mover
    // comes afterwards, so the world has to change how it treats a collider it already knows.
    step();
    walker->addComponent<engine::Mover>();
    walker->transform().setPosition({0, 0, 0});
    step(2);
    EXPECT_THAT(trace, ::testing::ElementsAre("EndPoint.enter(Walker)", "Walker.enter(EndPoint)"));
}

}  // namespace
}  // namespace physicstest
