/*
 * Shows a UI pop-up by activating its object and steps the engine to follow one run of its
 * animation. Activation starts a run; the script then moves and fades the image over scaled time,
 * deactivates the object and restores its resting position and alpha.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "world/PopUpAnimation.h"

namespace {

class PopUpAnimationTest : public ::testing::Test {
protected:
    PopUpAnimationTest() {
        engine::GameObject* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
        popup = engine::GameObject::create("WoodPickedUp", &canvas->transform());
        engine::RectTransform::of(*popup).setAnchoredPosition({10, 20});
        image = popup->addComponent<engine::Image>();
        image->color.a = 0.8f;
        // Deactivated before the script is added, so the animation first becomes active when a
        // test shows the pop-up, with position and alpha already at their resting values.
        popup->setActive(false);
        animation = popup->addComponent<PopUpAnimation>();
    }
    engine::Engine engine;
    engine::GameObject* popup = nullptr;
    engine::Image* image = nullptr;
    PopUpAnimation* animation = nullptr;
};

TEST_F(PopUpAnimationTest, RisesFadesAndHidesItselfAfterItsDuration) {
    popup->setActive(true);
    // Halfway, y has risen 30 and alpha has halved from 0.8 to 0.4. The tolerances leave room for
    // a frame or so of offset.
    engine.runFrames(36, 60);  // 0.6 s of 1.2 s
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_NEAR(engine::RectTransform::of(*popup).anchoredPosition().y, 20 + 30, 1.5f);
    EXPECT_NEAR(image->color.a, 0.4f, 0.03f);
    engine.runFrames(40, 60);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(engine::RectTransform::of(*popup).anchoredPosition().y, 20) << "back at rest for the next time";
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
}

TEST_F(PopUpAnimationTest, ShowingItAgainRestartsTheAnimation) {
    popup->setActive(true);
    engine.runFrames(50, 60);
    popup->setActive(false);
    popup->setActive(true);
    // The two stretches add up to 100 frames, about 1.67 s, so a timer carried over from the first
    // showing would have hidden it by now.
    engine.runFrames(50, 60);
    EXPECT_TRUE(popup->activeSelf()) << "a restart runs the full duration again";
}

TEST_F(PopUpAnimationTest, APausedGameHoldsTheAnimation) {
    popup->setActive(true);
    engine.timeScale = 0;
    engine.runFrames(200, 60);
    EXPECT_TRUE(popup->activeSelf());
    engine.timeScale = 1;
}

}  // namespace
