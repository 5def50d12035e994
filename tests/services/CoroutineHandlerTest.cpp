/*
 * Tests delayed actions and hosted coroutines by stepping frames by hand, so that waits are
 * measured in simulated time. A test queues work through the static calls, steps the engine, then
 * reads counters that the lambdas and routines hold by reference; those locals must outlive the
 * queued work. A wait ends by real time, game time or a condition, and its host object lives
 * outside the loaded scenes. Stopping a routine or destroying the host ends it.
 */
#include "services/CoroutineHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {

using engine::GameObject;

class CoroutineHandlerTest : public ::testing::Test {
protected:
    // Runs frames of 0.1 s real time until `seconds` have passed.
    void runFor(double seconds) {
        // The 1e-9 absorbs rounding: ten additions of 0.1 give slightly less than 1, which would
        // otherwise cost an eleventh frame. A length between steps rounds up, so 1.85 runs 19
        // frames, or 1.9 s.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) engine.frame(0.1f);
    }

    engine::Engine engine;
};

TEST_F(CoroutineHandlerTest, AfterWaitCountsRealOrGameTimeAsAsked) {
    const struct {
        bool realTime;
        float timeScale;
        double realSecondsUntilRun;  // < 0: never
    } cases[] = {
        {true, 0, 2}, {true, 1, 2}, {true, 3, 2}, {false, 1, 2}, {false, 0.5f, 4}, {false, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.realTime ? "real" : "game") + " time, scale " +
                     std::to_string(c.timeScale));
        engine::Time::setTimeScale(c.timeScale);
        int runs = 0;
        CoroutineHandler::afterWait([&] { ++runs; }, 2, c.realTime);
        // Scale 0 freezes game time, so the wait stays pending and still needs its full 2 s once
        // the scale is 1. As the last row, this also leaves the scale at 1.
        if (c.realSecondsUntilRun < 0) {
            runFor(10);
            EXPECT_EQ(runs, 0);
            engine::Time::setTimeScale(1);
            runFor(2.1);
            EXPECT_EQ(runs, 1);
            continue;
        }
        // The two runs straddle the deadline: for 2 s they stop at 1.9 s and then 2.1 s. In the
        // row with scale 0.5 they stop at 3.9 s and 4.1 s, which is 1.95 and 2.05 game seconds.
        runFor(c.realSecondsUntilRun - 0.15);
        EXPECT_EQ(runs, 0);
        runFor(0.2);
        EXPECT_EQ(runs, 1);
        runFor(3);
        EXPECT_EQ(runs, 1);
    }
}

TEST_F(CoroutineHandlerTest, ActionsRunInTheOrderTheirWaitsEnd) {
    std::vector<std::string> order;
    // Queued with the longest wait first, so running them in queue order would fail.
    CoroutineHandler::afterWait([&] { order.push_back("late"); }, 1, false);
    CoroutineHandler::afterWait([&] { order.push_back("real"); }, 0.7f, true);
    CoroutineHandler::afterWait([&] { order.push_back("early"); }, 0.3f, false);
    runFor(1.5);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "real", "late"}));
}

TEST_F(CoroutineHandlerTest, ConditionRunsTheActionOnceOnTheFirstTickItHolds) {
    int frame = 0, checks = 0, runs = 0, ranInFrame = -1;
    CoroutineHandler::afterWait(
        [&] {
            ++runs;
            ranInFrame = frame;
        },
        [&] {
            ++checks;
            return frame >= 3;
        });
    // The loop steps the captured `frame` itself, so the condition sees 1, 2 and 3. A check made
    // on queueing, with `frame` still 0, would bring the count to four.
    for (frame = 1; frame <= 6; ++frame) engine.frame(0.1f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranInFrame, 3);
    EXPECT_EQ(checks, 3) << "checked once a tick until it holds, never after";
}

TEST_F(CoroutineHandlerTest, AConditionThatThrowsIsLoggedAndDropsTheAction) {
    engine::LogCapture lines;
    int runs = 0;
    // This action and the third both raise `runs`, so a final 1 means that this one was dropped
    // and the third ran.
    CoroutineHandler::afterWait([&] { ++runs; }, []() -> bool { throw std::runtime_error("broken test"); });
    CoroutineHandler::afterWait([] { throw std::runtime_error("broken action"); }, 0.1f, false);
    CoroutineHandler::afterWait([&] { ++runs; }, 0.2f, false);
    runFor(0.5);
    EXPECT_TRUE(lines.contains("broken test"));
    EXPECT_TRUE(lines.contains("broken action"));
    EXPECT_EQ(runs, 1) << "later actions still run";
}

TEST_F(CoroutineHandlerTest, TheHostIsCreatedOnDemandAndCarriesWaitsAcrossSceneLoads) {
    engine::SceneManager::registerScene("MainMenu", 1, nullptr);
    engine::SceneManager::registerScene("GamePlay", 2, [](engine::Scene&) {});
    engine::SceneManager::loadScene("MainMenu");
    engine.frame(0.1f);

    int runs = 0;
    ASSERT_TRUE(CoroutineHandler::afterWait([&] { ++runs; }, 1, false));
    GameObject* host = GameObject::find("CoroutineHandler");
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->scene(), &engine::SceneManager::persistentScene());

    engine::SceneManager::loadScene("GamePlay");
    runFor(1.2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(CoroutineHandler::Instance()->gameObject(), host);
}

TEST_F(CoroutineHandlerTest, AWaitStartedWhileASceneIsBuiltRuns) {
    int runs = 0;
    // The inner lambda outlives the builder call, but its reference leads to the test's own `runs`
    // and stays valid.
    engine::SceneManager::registerScene("GamePlay", 2, [&](engine::Scene&) {
        GameObject::create("Scenery");
        CoroutineHandler::afterWait([&] { ++runs; }, 0.5f, false);
    });
    engine::SceneManager::loadScene("GamePlay");
    runFor(1);
    EXPECT_EQ(runs, 1);
}

engine::Routine countFrames(int& frames) {
    // Counts before it suspends, so a started routine is one ahead of the frames run: three frames
    // give four.
    for (;;) {
        ++frames;
        co_await engine::nextFrame();
    }
}

TEST_F(CoroutineHandlerTest, StartedRoutinesRunOnTheHostUntilStopped) {
    int frames = 0;
    engine::RoutineId id = CoroutineHandler::StartStaticCoroutine(countFrames(frames));
    ASSERT_TRUE(id);
    engine.runFrames(3);
    EXPECT_EQ(frames, 4);
    CoroutineHandler::Instance()->stopRoutine(id);
    engine.runFrames(3);
    EXPECT_EQ(frames, 4);

    int more = 0;
    CoroutineHandler::Instance()->Start_Coroutine(countFrames(more));
    // The destroy takes effect during the next frame, so the routine gets its count at the start
    // and one more.
    GameObject::destroy(CoroutineHandler::Instance()->gameObject());
    engine.runFrames(3);
    EXPECT_EQ(more, 2) << "a routine ends with its host";
}

}  // namespace
