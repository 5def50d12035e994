/*
 * Checks that BarSlide moves a bar to the place tied to its animator's state, also while time
 * stands still and when it is turned round halfway. The tests play a state, step frames of a
 * sixtieth of a second and read the bar's anchored position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/world/BarSlide.h"
#include "gameplay/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::Vector2;

class BarSlideTest : public ::testing::Test {
protected:
    BarSlideTest() {
        bar = engine::GameObject::create("ToolBar");
        engine::RectTransform::of(*bar).setAnchoredPosition({10, -300});
        animator = bar->addComponent<Animator>();
        // The places are offsets from where the bar stands when this is attached: ToolDown's -150
        // takes it from -300 to -450.
        BarSlide::attach(*bar, *animator, {{"ToolUp", {0, 0}}, {"ToolDown", {0, -150}}});
        frames(1);
    }
    // The time scale is shared by the whole process and one case sets it to 0, so it is put back
    // for later tests.
    ~BarSlideTest() override { engine::Time::setTimeScale(1); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
    }
    Vector2 place() { return engine::RectTransform::of(*bar).anchoredPosition(); }
    engine::Engine engine;
    engine::GameObject* bar = nullptr;
    Animator* animator = nullptr;
};

TEST_F(BarSlideTest, ABarSlidesToWhereItsStatePutsItAndBack) {
    struct Case {
        const char* state;
        float timeScale;  // the bars move while the game is paused too
        Vector2 halfway;  // where it is after a tenth of a second, of the quarter second it takes
        Vector2 end;
    };
    // Each case starts where the one before ended. Six frames are 0.4 of the quarter second, and
    // easing gives 3 * 0.4^2 - 2 * 0.4^3 = 0.352 of the way, about -352.8 going down. Wobble has
    // no place attached, so the bar stays put.
    for (const Case& c : {Case{"ToolDown", 1, {10, -300 - 150 * 0.352f}, {10, -450}},
                          Case{"ToolUp", 0, {10, -450 + 150 * 0.352f}, {10, -300}},
                          Case{"Wobble", 1, {10, -300}, {10, -300}}}) {
        SCOPED_TRACE(c.state);
        engine::Time::setTimeScale(c.timeScale);
        animator->play(c.state);
        frames(6);
        EXPECT_NEAR(place().y, c.halfway.y, 1.0f);
        frames(20);
        EXPECT_EQ(place(), c.end);
    }
}

TEST_F(BarSlideTest, APlayMidwayTurnsTheBarRoundFromWhereItIs) {
    animator->play("ToolDown");
    frames(6);
    const float turned = place().y;
    animator->play("ToolUp");
    frames(1);
    EXPECT_GT(place().y, turned - 0.5f) << "no jump to the far end";
    frames(20);
    EXPECT_EQ(place(), Vector2(10, -300));
}

}  // namespace
