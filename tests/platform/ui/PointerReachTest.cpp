/*
 * Checks whether a pointer aimed at the centre of an object would arrive there, and if not, why:
 * covered, not shown or off screen. The fixture puts one target in the middle of the screen; the
 * tests lay things over it, fade, hide or move objects, or use a world canvas, and then ask
 * through one helper that runs a step first. The answer carries the outcome, the covering object
 * if there is one, the screen point tried and whether that lay behind the camera.
 */
#include "UiFixture.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerReach.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::PointerReach;
using Outcome = engine::PointerReach::Outcome;

// A button "Target" in the middle of the screen, and what may lie over it.
class PointerReachTest : public UiTest {
protected:
    PointerReachTest() {
        target = box("Target", nullptr, {200, 100});
        record(target);
    }
    // Steps before asking, so a test may call this straight after changing the scene.
    PointerReach reach(GameObject& object) {
        step();
        return engine::reachAtCentre(object);
    }
    GameObject* target;
};

TEST_F(PointerReachTest, ATargetIsReachedThroughItsOwnPartsAndNotThroughACover) {
    struct Case {
        const char* what;
        std::function<GameObject*()> arrange;  // returns what should cover it, or null
    };
    const std::vector<Case> cases{
        {"nothing over it", []() -> GameObject* { return nullptr; }},
        {"its own label on top",
         [this]() -> GameObject* {
             // The label is a child of the target, so a hit on it counts as reaching the target;
             // null tells the loop to expect no cover.
             box("Label", target, {80, 30});
             return nullptr;
         }},
        {"a later sibling over the centre",
         [this] {
             return box("Cover", nullptr, {50, 50});
         }},
        {"a panel of a higher canvas",
         [this] {
             GameObject* top = GameObject::create("Top");
             top->addComponent<engine::Canvas>()->sortingOrder = 5;
             return box("Dialog", top, {600, 400});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* cover = c.arrange();
        const PointerReach r = reach(*target);
        EXPECT_EQ(r.outcome, cover ? Outcome::Covered : Outcome::Reached);
        EXPECT_EQ(r.cover, cover);
        EXPECT_EQ(r.point, engine::Vector2(640, 360));
        // Cover sits directly on the fixture's canvas and goes alone; Dialog's parent is Top, so
        // its whole extra canvas goes with it. The next case then starts without the old cover.
        if (cover)
            GameObject::destroyImmediate(cover->parentObject() == canvasObject ? cover
                                                                               : cover->parentObject());
    }
}

TEST_F(PointerReachTest, APartThatTakesNoPointerIsReachedThroughTheControlItBelongsTo) {
    GameObject* label = box("Label", target, {80, 30});
    label->getComponent<engine::Image>()->raycastTarget = false;
    EXPECT_EQ(reach(*label).outcome, Outcome::Reached);

    // A bare picture with no handler of its own is reached only where it takes the pointer itself.
    GameObject* loose = box("Loose", nullptr, {40, 40}, {400, 0});
    // Loose is centred at x = 640 + 400 = 1040, while the target spans only 540 to 740, so nothing
    // takes the pointer there. That gives Covered with a null cover, which callers must be ready
    // for.
    loose->getComponent<engine::Image>()->raycastTarget = false;
    const PointerReach r = reach(*loose);
    EXPECT_EQ(r.outcome, Outcome::Covered);
    EXPECT_EQ(r.cover, nullptr);
}

TEST_F(PointerReachTest, HiddenOrOffScreenTargetsAreNotReached) {
    GameObject* faded = box("Faded", nullptr, {100, 100}, {-400, 0});
    faded->addComponent<engine::CanvasGroup>()->alpha = 0;
    EXPECT_EQ(reach(*faded).outcome, Outcome::NotShown);

    target->setActive(false);
    EXPECT_EQ(reach(*target).outcome, Outcome::NotShown);
    // Shown again, so that the next outcome depends on the position alone.
    target->setActive(true);

    // The centre lands at 640 + 700 = 1340 on a screen 1280 wide. The left edge, at 1240, is still
    // visible, but the centre decides.
    rect(target).setAnchoredPosition({700, 0});  // its centre past the right edge
    const PointerReach off = reach(*target);
    EXPECT_EQ(off.outcome, Outcome::OffScreen);
    EXPECT_FALSE(off.behindCamera);
    EXPECT_EQ(off.point, engine::Vector2(1340, 360));
}

TEST_F(PointerReachTest, AWorldCanvasBehindTheCameraIsNotReached) {
    target->setActive(false);  // the overlay's target would lie over the sign
    GameObject* eye = GameObject::create("Eye");
    auto* camera = eye->addComponent<engine::Camera>();
    camera->setPixelSize(1280, 720);
    GameObject* sign = GameObject::create("Sign");
    auto* world = sign->addComponent<engine::Canvas>();
    world->renderMode = engine::RenderMode::WorldSpace;
    world->worldCamera = camera;
    rect(sign).setSizeDelta({100, 40});
    // At this scale the 100 by 40 canvas measures 1 by 0.4 world units.
    sign->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    GameObject* button = box("Open", sign, {100, 40});
    record(button);

    sign->transform().setPosition({0, 0, 5});
    EXPECT_EQ(reach(*button).outcome, Outcome::Reached);
    sign->transform().setPosition({0, 0, -5});
    const PointerReach behind = reach(*button);
    EXPECT_EQ(behind.outcome, Outcome::OffScreen);
    // OffScreen covers both a point past the edge and one behind the camera; this flag tells them
    // apart.
    EXPECT_TRUE(behind.behindCamera);
}

}  // namespace
}  // namespace uitest
