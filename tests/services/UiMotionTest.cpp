/*
 * Checks two motions that run frame by frame: a panel that slides in from a screen edge when it is
 * shown, and a label that follows a point in the world on screen. The shared fixture owns the
 * engine, a fixed screen size and a canvas, and advances time in steps of a sixtieth of a second.
 * Slide tests show a prepared panel, step past its delay and compare positions; the world tests
 * add a main camera and a small object tree, move objects and read the label after a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "services/Canvas3d_Handler.h"
#include "services/UI_SlideIn.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class UiMotionTest : public ::testing::Test {
protected:
    UiMotionTest() {
        // The start positions expected below are derived from this size, so changing it changes
        // them.
        engine::Screen::setSize(1000, 600);
        canvas = GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
    }
    // A hidden panel resting at (40, 30) with a slide-in of `type`.
    UI_SlideIn* slidingPanel(SlideType type, float delay, float smooth) {
        GameObject* panel = GameObject::create("Panel", &canvas->transform());
        // Hidden before the component is added, so the motion begins only when a test shows the
        // panel, with resting place, direction, delay and smoothness already set.
        panel->setActive(false);
        engine::RectTransform::of(*panel).setAnchoredPosition({40, 30});
        auto* slide = panel->addComponent<UI_SlideIn>();
        slide->slideType = type;
        slide->delayTime = delay;
        slide->smooth = smooth;
        return slide;
    }
    // Goes through the component's own rectObject, which no test fills in; call it only once the
    // panel has been shown.
    static Vector2 at(UI_SlideIn* s) { return s->rectObject->anchoredPosition(); }
    void step(int frames = 1) { engine.runFrames(frames, 60); }

    // Members are built before the constructor body runs, so the engine exists before the canvas
    // is created, and before a derived fixture adds its objects. In front of :: the name still
    // means the namespace.
    engine::Engine engine;
    GameObject* canvas = nullptr;
};

struct SlideCase {
    const char* name;
    SlideType type;
    Vector2 start;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }
};

class SlideStart : public UiMotionTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(SlideStart, ShowingThePanelMovesItOffScreen) {
    UI_SlideIn* slide = slidingPanel(GetParam().type, 1, 0.5f);
    slide->gameObject()->setActive(true);
    EXPECT_EQ(at(slide), GetParam().start);
    EXPECT_EQ(slide->anchoredPosition, (Vector2{40, 30}));
    // The panel jumps to its start at once, without a frame, while the flag stays false until the
    // delay is over.
    EXPECT_FALSE(slide->flag);
}

// From the rest at (40, 30) on a 1000 by 600 screen: bottom is 30 - 600 = -570, top 30 + 600 =
// 630, right 40 + 1000 = 1040. Left starts two widths away, 40 - 2000 = -1960.
INSTANTIATE_TEST_SUITE_P(Directions, SlideStart,
                         ::testing::Values(SlideCase{"fromBottom", SlideType::FromBottom, {40, -570}},
                                           SlideCase{"fromTop", SlideType::FromTop, {40, 630}},
                                           SlideCase{"fromLeft", SlideType::FromLeft, {-1960, 30}},
                                           SlideCase{"fromRight", SlideType::FromRight, {1040, 30}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiMotionTest, AfterTheDelayThePanelClosesHalfTheDistanceEachTickAtSmoothHalf) {
    UI_SlideIn* slide = slidingPanel(SlideType::FromRight, 0.5f, 0.5f);
    slide->gameObject()->setActive(true);
    // 20 frames are 0.33 s, short of the 0.5 s delay; the 12 that follow make 0.53 s, just past
    // it.
    step(20);
    EXPECT_EQ(at(slide), (Vector2{1040, 30})) << "still waiting";
    step(12);
    ASSERT_TRUE(slide->flag);
    // Taken from the panel, since it may already have moved during the steps above. A distance of
    // 1000 to x = 40 would become 500, then 250.
    const float before = at(slide).x;
    step();
    EXPECT_FLOAT_EQ(at(slide).x - 40, (before - 40) / 2);
    EXPECT_FLOAT_EQ(at(slide).y, 30);
}

TEST_F(UiMotionTest, ShowingAgainRestartsTheMotionAndClosingSendsVerticalPanelsUp) {
    UI_SlideIn* slide = slidingPanel(SlideType::FromBottom, 0, 1);
    slide->gameObject()->setActive(true);
    step(3);
    // With no delay and a smoothness of 1 the panel is at rest within three frames.
    EXPECT_EQ(at(slide), (Vector2{40, 30}));
    slide->gameObject()->setActive(false);
    slide->gameObject()->setActive(true);
    EXPECT_EQ(at(slide), (Vector2{40, -570}));
    step(3);
    slide->CloseWindow();
    step();
    // Opened from below, it still leaves upwards, past the 630 where a panel from the top would
    // start.
    EXPECT_EQ(at(slide), (Vector2{40, 750}));

    UI_SlideIn* sideways = slidingPanel(SlideType::FromLeft, 0, 1);
    sideways->gameObject()->setActive(true);
    step(3);
    sideways->CloseWindow();
    step();
    EXPECT_EQ(at(sideways), (Vector2{40, 30})) << "sideways panels move only in x";
}

TEST_F(UiMotionTest, APanelClosedOnceSlidesBackToItsRestingPlaceWhenShownAgain) {
    UI_SlideIn* slide = slidingPanel(SlideType::FromTop, 0, 1);
    slide->gameObject()->setActive(true);
    step(3);
    slide->CloseWindow();
    step();
    ASSERT_EQ(at(slide), (Vector2{40, 750}));
    slide->gameObject()->setActive(false);
    slide->gameObject()->setActive(true);
    // The resting place must survive the closing: if showing the panel again took its current
    // position as the rest, it would slide to y = 750 and stay out of sight.
    EXPECT_EQ(slide->anchoredPosition, (Vector2{40, 30}));
    step(3);
    EXPECT_EQ(at(slide), (Vector2{40, 30}));
}

TEST_F(UiMotionTest, SmoothStepIsTheHermiteBlend) {
    EXPECT_FLOAT_EQ(UI_SlideIn::smoothStep(0, 10, 0.5f), 5);
    // The blend weight is 3t² - 2t³; at 0.25 that is 0.1875 - 0.03125 = 0.15625, giving 1.5625
    // instead of the 2.5 of a straight line.
    EXPECT_FLOAT_EQ(UI_SlideIn::smoothStep(0, 10, 0.25f), 10 * (3 * 0.0625f - 2 * 0.015625f));
    // The fraction is clamped to 0 to 1, so 3 gives the end value and -1 the start.
    EXPECT_FLOAT_EQ(UI_SlideIn::smoothStep(2, 10, 3), 10);
    EXPECT_FLOAT_EQ(UI_SlideIn::smoothStep(2, 10, -1), 2);
}

// Puts the widget two levels below Tree, so following the top object differs from following the
// direct parent, Holder. The tests hand the widget no camera; the one made here carries the
// MainCamera tag.
class WorldWidgetTest : public UiMotionTest {
protected:
    WorldWidgetTest() {
        GameObject* eye = GameObject::create("Main Camera");
        eye->setTag("MainCamera");
        camera = eye->addComponent<engine::Camera>();
        world = GameObject::create("Tree");
        GameObject* holder = GameObject::create("Holder", &world->transform());
        widgetObject = GameObject::create("Label", &holder->transform());
        widget = widgetObject->addComponent<Canvas3d_Handler>();
    }
    engine::Camera* camera = nullptr;
    GameObject* world = nullptr;
    GameObject* widgetObject = nullptr;
    Canvas3d_Handler* widget = nullptr;
};

TEST_F(WorldWidgetTest, TheWidgetFollowsThePointAboveItsTopObject) {
    world->transform().setPosition({0, -4, 10});
    step();
    // The default height is 4, so a tree at y = -4 puts the followed point at y = 0.
    const engine::Vector3 expected = camera->worldToScreenPoint({0, 0, 10});
    EXPECT_EQ(widget->newPosi, expected);
    EXPECT_EQ(widgetObject->transform().position(), expected);
    EXPECT_EQ(widgetObject->transform().localScale(), engine::Vector3::one());
}

TEST_F(WorldWidgetTest, AWidgetGivenATargetDeeperInTheWorldFollowsItInsteadOfItsTopObject) {
    world->transform().setPosition({0, -4, 10});
    GameObject* box = GameObject::create("Box", &world->transform());
    box->transform().setLocalPosition({3, 0, 5});
    widget->target = box;
    widget->showHeight = 1;
    step();
    // Box is at (0 + 3, -4 + 0, 10 + 5) in the world; a height of 1 lifts the point to (3, -3,
    // 15).
    EXPECT_EQ(widget->newPosi, camera->worldToScreenPoint({3, -3, 15}));
    box->transform().setLocalPosition({-2, 0, 5});
    step();
    EXPECT_EQ(widgetObject->transform().position(), camera->worldToScreenPoint({-2, -3, 15})) << "it goes along";
}

TEST_F(WorldWidgetTest, TheWidgetVanishesBehindTheCameraAndComesBackInFront) {
    world->transform().setPosition({0, 0, -10});
    step();
    EXPECT_LT(widget->newPosi.z, 0);
    // A point behind the camera still projects to a screen position, so the label is hidden by a
    // zero scale, and the next step with the tree in front brings it back.
    EXPECT_EQ(widgetObject->transform().localScale(), engine::Vector3::zero());
    world->transform().setPosition({0, 0, 10});
    step();
    EXPECT_EQ(widgetObject->transform().localScale(), engine::Vector3::one());
}

}  // namespace
