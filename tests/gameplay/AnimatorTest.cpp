/*
 * Checks how an Animator changes state as game time passes. A timed state runs for its length and
 * then hands over to its named follower or, without one, to the base state; a state without a
 * length stays until something else is played. Each test registers states, starts one and steps
 * the engine. The same animator serves a whole test, so a pass of a loop begins in the state where
 * the previous one ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

// An animator on a bare object; frames of a tenth of a second move game time on.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : animator(*engine::GameObject::create("Bar")->addComponent<Animator>()) {}
    void seconds(int tenths) {
        // The argument counts tenths, so seconds(4) moves time on by 0.4 s.
        for (int i = 0; i < tenths; ++i) engine.frame(0.1f);
    }
    // Members are built in the order declared, so the engine has to stay above the reference whose
    // object is created with it.
    engine::Engine engine;
    Animator& animator;
};

TEST_F(AnimatorTest, ATimedStateHandsOverWhenItsTimeIsUp) {
    struct Case {
        const char* what;
        std::vector<const char*> play;  // states started one after the other, in the same frame
        int tenths;                     // game time that passes then
        const char* expected;
    };
    // Draw and Aim last 0.2 s and 0.5 s, so Aim shows at 0.3 s and Walk at 0.8 s. In the last case
    // Hurt's 0.3 s are over at 0.4 s, and the unfinished Chop does not come back.
    const std::vector<Case> cases = {
        {"still swinging", {"Chop"}, 5, "Chop"},
        {"back to the base state", {"Chop"}, 7, "Walk"},
        {"a follower named by the state", {"Draw"}, 3, "Aim"},
        {"the follower ends too", {"Draw"}, 8, "Walk"},
        {"an endless state stays", {"ToolDown"}, 50, "ToolDown"},
        {"a later play cuts the earlier one", {"Chop", "Hurt"}, 4, "Walk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        animator.addTimedState("Chop", 0.6f);
        animator.addTimedState("Hurt", 0.3f);
        animator.addTimedState("Draw", 0.2f, "Aim");
        animator.addTimedState("Aim", 0.5f);
        animator.setBaseState("Walk");
        for (const char* state : c.play) animator.play(state);
        seconds(c.tenths);
        EXPECT_EQ(animator.currentState(), c.expected);
    }
}

TEST_F(AnimatorTest, TheBaseStateWaitsForATimedStateAndProgressRuns) {
    animator.addTimedState("Chop", 1);
    animator.setBaseState("Idle");
    EXPECT_EQ(animator.currentState(), "Idle");
    const int before = animator.playCount();
    animator.setBaseState("Idle");
    EXPECT_EQ(animator.playCount(), before) << "the same base state starts nothing";

    animator.play("Chop");
    seconds(4);
    animator.setBaseState("Run");
    EXPECT_EQ(animator.currentState(), "Chop") << "a swing is not cut by starting to run";
    EXPECT_TRUE(animator.isPlayingTimed());
    EXPECT_NEAR(animator.progress(), 0.4f, 1e-3);
    // Now 1.1 s have passed since the swing began. It ended at 1.0 s, inside a frame, and the time
    // left over counts for the run.
    seconds(7);
    EXPECT_EQ(animator.currentState(), "Run");
    EXPECT_FALSE(animator.isPlayingTimed());
    // An endless state has no length to measure against, so its progress reads 0.
    EXPECT_FLOAT_EQ(animator.progress(), 0);
    EXPECT_NEAR(animator.stateTime(), 0.1f, 1e-3) << "the run began where the swing ended";
}

TEST_F(AnimatorTest, ALengthOfZeroOrLessLeavesTheStateEndless) {
    for (float length : {0.0f, -1.0f}) {
        SCOPED_TRACE(length);
        animator.addTimedState("Blink", length);
        // A negative length is reported as 0 too, not as the number passed in.
        EXPECT_FLOAT_EQ(animator.stateLength("Blink"), 0);
        animator.play("Blink");
        seconds(3);
        EXPECT_EQ(animator.currentState(), "Blink");
    }
}

TEST_F(AnimatorTest, TimedStatesThatFollowEachOtherInALoopKeepTime) {
    animator.addTimedState("Tick", 0.15f, "Tock");
    animator.addTimedState("Tock", 0.15f, "Tick");
    animator.play("Tick");
    seconds(25);  // 16 hand-overs and two thirds of the next state
    // Sixteen states of 0.15 s fill 2.4 s, and an even number of hand-overs leads back to Tick,
    // 0.1 s into it.
    EXPECT_EQ(animator.currentState(), "Tick");
    EXPECT_NEAR(animator.progress(), 2.0f / 3, 1e-3);
    seconds(1);
    // At 2.6 s the seventeenth hand-over, due at 2.55 s, has taken place.
    EXPECT_EQ(animator.currentState(), "Tock");
}

}  // namespace
