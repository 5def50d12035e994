/*
 * Checks the two looks of the main menu: a live island behind it when a renderer is installed, and
 * a flat picture when none is. The choice is made while the scene is built, so a test installs its
 * renderer before entering the menu. The camera's flight is then judged from positions taken ten
 * seconds apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "FrontEndFixture.h"
#include "content/scenes/MenuBackdrop.h"
#include "platform/core/GameObject.h"
#include "platform/packages/character/Animal.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/TerrainRenderer.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class MenuBackdropTest : public FrontEndFixture {
protected:
    // The renderer and the render settings are global, so they are put back here or the next test
    // would get the island as well.
    void TearDown() override {
        engine::Renderer::install(nullptr);
        engine::RenderSettings::reset();
        FrontEndFixture::TearDown();
    }
    // Length along the ground, with height left out.
    static float flat(Vector3 v) { return std::hypot(v.x, v.z); }
};

// Where the game is drawn, the main menu stands in front of the island: its ground, trees and
// rocks under the sky, seen from a camera that circles it slowly at one height and distance,
// looking down across it.
TEST_F(MenuBackdropTest, WhereTheGameIsDrawnTheMenuShowsTheIslandFromACirclingCamera) {
    engine::Renderer::install(std::make_unique<engine::HeadlessRenderer>());
    enter("MainMenu");
    EXPECT_EQ(GameObject::find("Canvas/Background"), nullptr) << "no flat backdrop hides the island";
    EXPECT_NE(GameObject::findObjectOfType<engine::TerrainRenderer>(), nullptr);
    EXPECT_GT(GameObject::findObjectsOfType<engine::MeshRenderer>().size(), 100u) << "the trees and rocks";
    EXPECT_TRUE(GameObject::findObjectsOfType<engine::Animal>().empty()) << "no animals roam the menu";
    EXPECT_TRUE(engine::RenderSettings::current().drawSky);
    EXPECT_TRUE(engine::RenderSettings::current().drawSea);

    GameObject* camera = GameObject::findWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    auto* flight = GameObject::findObjectOfType<MenuFlight>();
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->gameObject(), camera) << "the scene's camera flies";
    ASSERT_NE(flight, nullptr);
    // Taken relative to the centre, so the flat length is the circle's radius and the angle
    // between two such offsets is the turn.
    const Vector3 before = camera->transform().position() - flight->centre;
    run(10);
    const Vector3 after = camera->transform().position() - flight->centre;
    EXPECT_NEAR(flat(before), flight->radius, 0.01f);
    EXPECT_NEAR(flat(after), flight->radius, 0.01f);
    EXPECT_NEAR(after.y, flight->height, 0.01f);
    // The angle comes from the dot product over both lengths. acos gives at most 180 degrees, so
    // the check holds while ten seconds make less than half a circle.
    const float turned = std::acos((before.x * after.x + before.z * after.z) / (flat(before) * flat(after)));
    EXPECT_NEAR(turned * 180 / 3.14159265f, 10 * flight->degreesPerSecond, 0.5f) << "slowly round";
    const Vector3 ahead = camera->transform().forward();
    EXPECT_LT(ahead.y, -0.1f) << "looking down";
    // The cosine between the view direction and the way back to the centre, both flattened; 1
    // means the camera points straight at it.
    EXPECT_NEAR((ahead.x * -after.x + ahead.z * -after.z) / (flat(ahead) * flat(after)), 1, 1e-3f)
        << "towards the centre";
}

TEST_F(MenuBackdropTest, TheConsoleKeepsThePlainBackdrop) {
    enter("MainMenu");
    EXPECT_NE(GameObject::find("Canvas/Background"), nullptr);
    EXPECT_EQ(GameObject::find("Backdrop"), nullptr);
    EXPECT_EQ(GameObject::findObjectOfType<MenuFlight>(), nullptr);
}

}  // namespace
