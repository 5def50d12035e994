/*
 * Checks that terrain, ground height and water level set by one scene are gone in the next. The
 * same test runs twice, once loading the second scene in the same engine and once after replacing
 * the engine. A ball dropped in both scenes shows the effect on bodies as well as on the getters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeightField.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::Physics;
using engine::SceneManager;

constexpr float kGround = 5;

// How the second scene follows the first.
enum class Next { SceneSwitch, NewEngine };

std::string nameOf(Next n) {
    return n == Next::SceneSwitch ? "SceneSwitch" : "NewEngine";
}

void PrintTo(Next n, std::ostream* os) {
    *os << nameOf(n);
}

// Five samples 5 apart cover -10 to 10 on both axes. The heights are all 0 above an origin at
// kGround, so the surface is level at 5.
std::shared_ptr<engine::HeightField> flatField() {
    auto field = std::make_shared<engine::HeightField>();
    field->columns = field->rows = 5;
    field->cellSize = 5;
    field->origin = {-10, kGround, -10};
    field->heights.assign(25, 0.0f);
    return field;
}

// A solid ball dropped from 8 m, above where the first scene's ground stands.
engine::Rigidbody* dropBall() {
    GameObject* ball = GameObject::create("Ball");
    ball->transform().setPosition({0, 8, 0});
    engine::addSphereCollider(ball, 0.5f);
    return ball->addComponent<engine::Rigidbody>();
}

class SceneGroundTest : public ::testing::TestWithParam<Next> {
protected:
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine->frame(1.0f / 60);
    }
    // Optional so that a test can destroy the engine and build another halfway through.
    std::optional<engine::Engine> engine{std::in_place};
};

TEST_P(SceneGroundTest, TheNextSceneStandsOnNoneOfThePreviousScenesGround) {
    SceneManager::registerScene("Island", 1, [](engine::Scene&) {
        Physics::setTerrain(flatField());
        Physics::setGroundHeight([](float, float) { return kGround; });
        Physics::setWaterLevel(1.0f);
        dropBall();
    });
    SceneManager::loadScene("Island");
    // The ball falls 2.5 units to rest at 5.5, which takes about 0.7 s, so two seconds leave it
    // time to settle.
    run(2);
    const GameObject* ball = GameObject::find("Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->transform().position().y, kGround + 0.5f, 0.1f) << "the ball rests on the island";
    EXPECT_EQ(Physics::groundHeight(0, 0), kGround);

    if (GetParam() == Next::NewEngine) {
        engine.reset();
        engine.emplace();
    }
    SceneManager::registerScene("Beach", 2, [](engine::Scene&) { dropBall(); });
    SceneManager::loadScene("Beach");
    run(1);
    EXPECT_EQ(Physics::terrain(), nullptr);
    EXPECT_EQ(Physics::groundHeight(0, 0), std::nullopt);
    EXPECT_EQ(Physics::waterLevel(), std::nullopt);
    // Looked up again because the earlier pointer belongs to the previous scene's ball.
    ball = GameObject::find("Ball");
    ASSERT_NE(ball, nullptr);
    // A second of free fall from 8 ends near 3, while leftover ground would hold the ball at 5.5.
    EXPECT_LT(ball->transform().position().y, kGround) << "nothing holds the ball up on the beach";
}

INSTANTIATE_TEST_SUITE_P(Ways, SceneGroundTest, ::testing::Values(Next::SceneSwitch, Next::NewEngine),
                         [](const ::testing::TestParamInfo<Next>& info) { return nameOf(info.param); });

}  // namespace
}  // namespace physicstest
