#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GamePlayFixture.h"
#include "content/scenes/GamePlayLayout.h"
#include "persistence/PrefKeys.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/ScreenBox.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using support::isAtOrBelow;

// The whole game scene at mission 12 with the storage box built, past the tutorials and the story.
class PanelMotionTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        keys::mission.set(12);
        keys::tutorial1.set("Yes");
        keys::tutorial2.set("Yes");
        keys::storagebox.set("Yes");
        enter();
        run(1.0);
        gc().GernericFun("Skip");
    }
    StorageInventory* storageBox() const { return gc().world().StorageBox->getComponent<StorageInventory>(); }
    static StorageInventory* firstChest() {
        engine::Transform* chests = GameObject::find("Environment")->transform().find("Chests");
        return chests ? chests->gameObject()->getComponentInChildren<StorageInventory>() : nullptr;
    }
    // Puts the player `d` units south of `object`.
    void standBy(const GameObject& object, float d) {
        const Vector3 at = object.transform().position() + Vector3{0, 0, -d};
        GameObject::findWithTag("Player")->getComponent<engine::PlayerMovement>()->teleport(at);
        run(0.1);
    }
};

// The storage box's panel and a chest's panel open beside the backpack, on the right: each time
// one opens it comes in from beyond the right edge of the screen, moves left on every frame and
// settles at its own place within a third of a second.
TEST_F(PanelMotionTest, TheBoxAndChestPanelsSlideInFromTheRightEachTimeTheyOpen) {
    const float rest = loadGamePlayLayout().referenceWidth / 4;
    const struct Case {
        const char* name;
        std::function<StorageInventory*()> box;
    } cases[] = {{"the storage box", [this] { return storageBox(); }}, {"a loot chest", [] { return firstChest(); }}};
    for (const Case& c : cases) {
        StorageInventory* box = c.box();
        ASSERT_NE(box, nullptr) << c.name;
        GameObject* panel = box->inventory.get();
        ASSERT_NE(panel, nullptr) << c.name;
        standBy(*box->gameObject(), 1.5f);
        engine::RectTransform& rect = engine::RectTransform::of(*panel);
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(std::string(c.name) + ", opening " + std::to_string(opening));
            box->openstorage();
            int waited = 0;
            while (!panel->activeSelf() && waited++ < 120) engine.frame(kFrame);
            ASSERT_TRUE(panel->activeSelf());
            std::vector<float> xs{rect.anchoredPosition().x};
            for (int frame = 0; frame < 20; ++frame) {
                engine.frame(kFrame);
                xs.push_back(rect.anchoredPosition().x);
            }
            EXPECT_GT(xs.front(), rest + 600) << "it starts off the screen, to the right";
            for (size_t i = 1; i < xs.size(); ++i) EXPECT_LE(xs[i], xs[i - 1]) << "frame " << i;
            EXPECT_LT(xs[5], xs.front() - 600) << "well on its way five frames in";
            EXPECT_NEAR(xs.back(), rest, 1) << "settled at its place";
            EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 0) << "it moves along the row only";
            box->openstorage();
            run(0.6);
            ASSERT_FALSE(panel->activeSelf());
        }
    }
}

// A chest's open button is drawn on the screen, over the chest: a press there reaches it; the
// button goes with the chest when the chest moves and hides while the chest is behind the camera.
TEST_F(PanelMotionTest, AChestsOpenButtonStaysOnTheScreenOverTheChest) {
    StorageInventory* chest = firstChest();
    ASSERT_NE(chest, nullptr);
    standBy(*chest->gameObject(), 2);
    GameObject* canvas = chest->StorageButton.get();
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->activeInHierarchy()) << "the player is within reach";
    engine::Transform* open = canvas->transform().find("Open");
    ASSERT_NE(open, nullptr);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* rig = camera->gameObject()->getComponent<engine::CameraRig>();
    ASSERT_NE(rig, nullptr);

    const auto over = [&] {
        return camera->worldToScreenPoint(chest->transform().position() + Vector3{0, 1.4f, 0});
    };
    if (over().z < 0) {  // face the chest
        rig->look({180, 0});
        engine.frame(kFrame);
        engine.frame(kFrame);
    }
    // Looking at the chest, then with the chest pushed aside.
    engine::Vector3 seen;
    for (const Vector3 push : {Vector3{0, 0, 0}, Vector3{0.6f, 0, 0}}) {
        SCOPED_TRACE(push.x);
        chest->transform().setPosition(chest->transform().position() + push);
        engine.frame(kFrame);
        const Vector3 point = over();
        ASSERT_GT(point.z, 0) << "the chest lies ahead";
        EXPECT_NEAR(open->position().x, point.x, 1);
        EXPECT_NEAR(open->position().y, point.y, 1);
        EXPECT_EQ(open->localScale(), Vector3::one());
        // Straight ahead it lies left of the look pad, which takes the presses of the right half.
        if (push.x == 0) {
            EXPECT_TRUE(isAtOrBelow(engine::EventSystem::objectAt({point.x, point.y}), open->gameObject()))
                << "a press over the chest reaches its open button";
        }
        if (push.x == 0) seen = open->position();
    }
    EXPECT_GT(std::abs(open->position().x - seen.x), 5) << "the button went with the chest";

    // The camera turns after the frame's updates: the button follows in the next frame.
    rig->look({180, 0});
    engine.frame(kFrame);
    engine.frame(kFrame);
    ASSERT_LT(over().z, 0) << "the chest is behind the camera";
    EXPECT_EQ(open->localScale(), Vector3::zero());
    rig->look({180, 0});
    engine.frame(kFrame);
    engine.frame(kFrame);
    EXPECT_EQ(open->localScale(), Vector3::one());
}

}  // namespace
