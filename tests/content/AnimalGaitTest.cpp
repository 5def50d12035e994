/*
 * Follows one rabbit from standing to its death and checks that AnimalGait moves its legs and body
 * to suit the animator's state. until() steps the engine until a state is reached and reports the
 * widest leg swing on the way. The phases of the test build on one another, so they cannot be
 * reordered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/island/IslandObjects.h"
#include "content/models/AnimalGait.h"
#include "gameplay/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/Animal.h"

namespace {

using engine::GameObject;

// A rabbit on open ground and the player some way off.
class AnimalGaitTest : public ::testing::Test {
protected:
    AnimalGaitTest() {
        player = GameObject::create("Player");
        player->setTag("Player");
        // Far enough away for the rabbit to start out idle; the test later puts the player one
        // unit from it to make it run.
        player->transform().setPosition({30, 0, 0});
        rabbit = island::makeAnimal(nullptr, {0, 0, 0}, "Rabbit", 30, 0.4f);
        gait = rabbit->transform().find("Body")->gameObject()->getComponent<AnimalGait>();
    }
    // Runs up to `seconds` of frames until the rabbit's state is `state`; the widest leg swing
    // on the way.
    float until(const std::string& state, float seconds) {
        float widest = 0;
        // The state is checked before each frame, so if it already holds no frame runs and the
        // result is 0. A name that no state has, such as Never, makes this a plain wait: one
        // second of it runs 60 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60) && animator().currentState() != state; ++i) {
            engine.frame(1.0f / 60);
            widest = std::max(widest, std::fabs(gait->legSwing()));
        }
        return widest;
    }
    Animator& animator() { return *rabbit->getComponent<Animator>(); }

    engine::Engine engine;
    GameObject* player = nullptr;
    GameObject* rabbit = nullptr;
    AnimalGait* gait = nullptr;
};

TEST_F(AnimalGaitTest, ARabbitStandsWandersFleesAndFallsOverWhenKilled) {
    ASSERT_NE(gait, nullptr);
    engine.frame(1.0f / 60);
    EXPECT_EQ(animator().currentState(), "Idle");
    EXPECT_FLOAT_EQ(gait->legSwing(), 0) << "standing still";

    until("Walk", 20);
    ASSERT_EQ(animator().currentState(), "Walk") << "it wanders off in time";
    const float walking = until("Never", 1);
    EXPECT_GT(walking, 10) << "its legs swing as it walks";
    EXPECT_LE(walking, 30);

    player->transform().setPosition(rabbit->transform().position() + engine::Vector3{1, 0, 0});
    until("Run", 2);
    ASSERT_EQ(animator().currentState(), "Run") << "a close player puts it to flight";
    EXPECT_GT(until("Never", 0.5f), 30) << "a wider stride at a run";

    rabbit->getComponent<engine::Animal>()->die(true);
    until("Dead", 0.1f);
    EXPECT_EQ(animator().currentState(), "Dead");
    // The extra tenth of a second gives the roll a few frames to spare, since the angle is
    // compared with its end value.
    until("Never", AnimalGait::kRollSeconds + 0.1f);
    EXPECT_FLOAT_EQ(gait->roll(), 90) << "on its side";
    EXPECT_FLOAT_EQ(gait->legSwing(), 0);
}

}  // namespace
