/*
 * Drives coroutines and delayed calls frame by frame and checks in which frame they resume, finish
 * or get dropped. A test starts a routine or schedules a named operation on a Probe, advances the
 * engine with step, then compares counters, traces or frame numbers. Starting a routine runs it at
 * once up to its first wait, so work before the first co_await belongs to the frame of the start
 * call. The expected frame numbers rest on steps of 0.25 real seconds and on the shared Time
 * state, whose scale several tests change.
 */
#include "platform/core/Routine.h"

#include <stdexcept>

#include "CoreFixture.h"
#include "platform/core/Log.h"

namespace coretest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Time;
using ::testing::ElementsAre;

// Counts once at the start call and once per resumed frame, so two steps after the start give 3.
// It has no end of its own, and n must outlive it because the coroutine keeps just the pointer.
Routine tick(int* n) {
    for (;;) {
        ++*n;
        co_await engine::nextFrame();
    }
}

// Notes the frame in which the wait ends.
Routine resumeFrame(engine::WaitAwaiter wait, int64_t* frame) {
    co_await wait;
    *frame = static_cast<int64_t>(Time::frameCount());
}

// Lives inside a coroutine frame, so its destructor runs both when the routine finishes and when
// it is destroyed while suspended. That makes the counter a measure of how many nesting levels
// were really freed.
struct Guard {
    int* released;
    ~Guard() { ++*released; }
};

Routine inner(Trace* t, int* released) {
    Guard g{released};
    t->push_back("inner.begin@" + std::to_string(Time::frameCount()));
    // At full time scale this takes two steps of 0.25 seconds, and the awaiting levels stay
    // suspended for as long.
    co_await engine::seconds(0.5);
    t->push_back("inner.end@" + std::to_string(Time::frameCount()));
}

Routine middle(Trace* t, int* released) {
    Guard g{released};
    co_await inner(t, released);
    t->push_back("middle.after-inner@" + std::to_string(Time::frameCount()));
    co_await engine::nextFrame();
    t->push_back("middle.end@" + std::to_string(Time::frameCount()));
}

Routine outer(Trace* t, int* released) {
    Guard g{released};
    t->push_back("outer.begin@" + std::to_string(Time::frameCount()));
    co_await middle(t, released);
    co_await Routine{};  // awaiting an empty routine goes straight on
    t->push_back("outer.after-middle@" + std::to_string(Time::frameCount()));
    co_await engine::nextFrame();
    t->push_back("outer.end@" + std::to_string(Time::frameCount()));
}

Routine failing(bool* after) {
    // The wait puts the throw inside a later frame step, so it has to be handled by the engine's
    // frame loop and not by the caller of startRoutine.
    co_await engine::nextFrame();
    throw std::runtime_error("rope snapped");
    *after = true;
}

Routine wrapsFailing(bool* after) {
    // If the failure did not end the awaiting routine as well, execution would go on here and set
    // the flag.
    co_await failing(after);
    *after = true;
}

TEST_F(CoreTest, FrameTimeIsRealTimeTimesTheTimeScale) {
    Time::setTimeScale(0.5f);
    // 0.25 real seconds at scale 0.5 give 0.125 game seconds, while the unscaled clock gets the
    // full 0.25.
    engine.frame(0.25f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_DOUBLE_EQ(Time::time(), 0.125);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.25);
    EXPECT_EQ(Time::frameCount(), 1u);
    // A negative scale is expected to be clamped to 0, so the following frame adds nothing and
    // game time stays at 0.125.
    Time::setTimeScale(-1);
    EXPECT_EQ(Time::timeScale(), 0);
    engine.frame(0.25f);
    EXPECT_EQ(Time::deltaTime(), 0);
    EXPECT_DOUBLE_EQ(Time::time(), 0.125);
}

TEST_F(CoreTest, WaitsEndInTheirFrame) {
    struct Case {
        const char* name;
        engine::WaitAwaiter wait;
        float timeScale;
        int64_t frame;  // -1: still waiting after eight frames
    };
    // With 0.25 seconds a step, half a game second takes 2 frames at full speed, 4 at half speed
    // (0.125 each) and does not end while paused. Real seconds ignore the scale, and a wait of
    // zero seconds still costs one frame.
    const Case cases[] = {
        {"next frame", engine::nextFrame(), 1, 1},
        {"zero seconds", engine::seconds(0), 1, 1},
        {"game seconds", engine::seconds(0.5), 1, 2},
        {"game seconds, half speed", engine::seconds(0.5), 0.5f, 4},
        {"game seconds, paused", engine::seconds(0.5), 0, -1},
        {"real seconds", engine::realSeconds(0.5), 1, 2},
        {"real seconds, paused", engine::realSeconds(0.5), 0, 2},
        {"end of frame", engine::endOfFrame(), 1, 1},
        {"condition never met", engine::until([] { return false; }), 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = GameObject::create("Owner");
        Time::setTimeScale(c.timeScale);
        // The frame counter runs on from case to case, so the expected frames are offsets from
        // this value.
        const auto base = static_cast<int64_t>(Time::frameCount());
        int64_t frame = -1;
        probe(g, "Owner")->startRoutine(resumeFrame(c.wait, &frame));
        step(8);
        EXPECT_EQ(frame, c.frame < 0 ? -1 : base + c.frame);
        // Some cases leave a routine still waiting with a pointer to the local frame variable.
        // Destroying the owner drops that routine before the variable goes out of scope.
        GameObject::destroyImmediate(g);
    }
}

TEST_F(CoreTest, ZeroTimeScaleHaltsGameTimeButNotRealTime) {
    Probe* p = probe(GameObject::create("P"), "P");
    Ref<GameObject> doomed(GameObject::create("Doomed"));
    Time::setTimeScale(0);
    int64_t game = -1, real = -1;
    p->startRoutine(resumeFrame(engine::seconds(0.5), &game));
    p->startRoutine(resumeFrame(engine::realSeconds(0.5), &real));
    p->invoke("ping", 0.5f);
    GameObject::destroy(doomed.get(), 0.5f);
    // Eight steps add 2.0 seconds of real time and none of game time, so of the four pending items
    // just the real-time wait may finish, in frame 2.
    step(8);
    EXPECT_EQ(real, 2);
    EXPECT_EQ(game, -1);
    EXPECT_TRUE(p->pings.empty());
    EXPECT_TRUE(doomed);
    EXPECT_EQ(Time::time(), 0);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 2.0);
    Time::setTimeScale(1);
    step(2);
    // Nothing was used up while paused: the whole 0.5 seconds runs after the scale returns to 1,
    // which takes two more steps, 8 + 2 = 10. The ping and the delayed destroy follow the same
    // clock.
    EXPECT_EQ(game, 10);
    ASSERT_EQ(p->pings.size(), 1u);
    EXPECT_EQ(p->pings[0].first, 10u);
    EXPECT_FALSE(doomed);
}

TEST_F(CoreTest, UntilResumesInTheFirstStepWhereItsConditionHolds) {
    Probe* p = probe(GameObject::create("P"), "P");
    bool ready = false;
    int64_t frame = -1;
    p->startRoutine(resumeFrame(engine::until([&ready] { return ready; }), &frame));
    step(3);
    EXPECT_EQ(frame, -1);
    // The flag is true only from the update of frame 5 until the update of frame 6. Resuming in
    // frame 5 therefore shows that conditions are tested after update; a test made before update
    // would first succeed in frame 6.
    p->onUpdate = [&](Probe&) { ready = Time::frameCount() == 5; };
    step(3);
    EXPECT_EQ(frame, 5);
}

TEST_F(CoreTest, RoutineStopsWithItsOwnerOrItsObjectButNotWithTheComponentSwitch) {
    struct Case {
        const char* name;
        // Receives all three levels, so a case can hit the parent, the object or just the
        // component that owns the routine.
        std::function<void(GameObject* parent, GameObject* object, Probe* owner)> act;
        bool keepsRunning;
    };
    const Case cases[] = {
        {"object destroyed", [](GameObject*, GameObject* g, Probe*) { GameObject::destroy(g); }, false},
        {"object destroyed at once",
         [](GameObject*, GameObject* g, Probe*) { GameObject::destroyImmediate(g); }, false},
        {"component destroyed", [](GameObject*, GameObject*, Probe* p) { GameObject::destroy(p); }, false},
        {"object deactivated", [](GameObject*, GameObject* g, Probe*) { g->setActive(false); }, false},
        {"parent deactivated", [](GameObject* parent, GameObject*, Probe*) { parent->setActive(false); },
         false},
        {"component disabled", [](GameObject*, GameObject*, Probe* p) { p->setEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::create("Parent");
        GameObject* g = GameObject::create("G", &parent->transform());
        Probe* owner = probe(g, "G");
        // Several cases delete the component, so the raw owner pointer must not be used after act;
        // the Ref tells whether it is still there.
        Ref<Probe> ref(owner);
        int n = 0;
        owner->startRoutine(tick(&n));
        step(2);
        EXPECT_EQ(n, 3);
        c.act(parent, g, owner);
        parent->setActive(true);  // switching back on does not revive a stopped routine
        if (ref) ref->gameObject()->setActive(true);
        step();
        // The baseline is taken one frame after the act, because a destroy takes effect at the end
        // of a frame and the routine may still tick before that.
        const int before = n;
        step(3);
        EXPECT_EQ(n, c.keepsRunning ? before + 3 : before);
        if (ref) {
            EXPECT_EQ(ref->runningRoutines(), c.keepsRunning ? 1 : 0);
        }
        // The child goes with its parent, which also ends the routine that survived the disabled
        // case before its counter n disappears.
        GameObject::destroyImmediate(parent);
    }
}

TEST_F(CoreTest, NestedRoutinesRunToTheirEndBeforeTheAwaitingOneGoesOn) {
    Probe* p = probe(GameObject::create("P"), "P");
    Trace t;
    int released = 0;
    p->startRoutine(outer(&t, &released));
    step(6);
    // Inner waits 0.5 seconds and ends in frame 2, middle goes on in that same frame, and its
    // nextFrame moves it to 3. Outer resumes in 3 without losing a frame to the empty routine,
    // then ends in 4.
    EXPECT_THAT(t, ElementsAre("outer.begin@0", "inner.begin@0", "inner.end@2", "middle.after-inner@2",
                               "middle.end@3", "outer.after-middle@3", "outer.end@4"));
    // One Guard per level: inner, middle and outer.
    EXPECT_EQ(released, 3);
    EXPECT_EQ(p->runningRoutines(), 0);
}

TEST_F(CoreTest, StoppingANestedRoutineReleasesEveryLevel) {
    Probe* p = probe(GameObject::create("P"), "P");
    Trace t;
    int released = 0;
    engine::RoutineId id = p->startRoutine(outer(&t, &released));
    int n = 0;
    p->startRoutine(tick(&n));
    step();
    ASSERT_TRUE(id);
    EXPECT_EQ(p->runningRoutines(), 2);
    p->stopRoutine(id);
    // An id that matches no routine must be ignored, leaving the ticking routine alone.
    p->stopRoutine(engine::RoutineId{987654});
    step();
    // The chain was suspended inside inner, so stopping by the outermost id has to destroy all
    // three frames, although none of them reached its end.
    EXPECT_EQ(released, 3);
    EXPECT_EQ(p->runningRoutines(), 1);
    // One count at the start call and one for each of the two steps; stopping the other routine
    // did not disturb it.
    EXPECT_EQ(n, 3);
    p->stopAllRoutines();
    step();
    EXPECT_EQ(n, 3);
    EXPECT_THAT(t, ElementsAre("outer.begin@0", "inner.begin@0"));
}

TEST_F(CoreTest, EndOfFrameWaitsRunBeforeDestroyedObjectsAreRemoved) {
    GameObject* shelf = GameObject::create("Shelf");
    GameObject* box = GameObject::create("Box", &shelf->transform());
    Probe* p = probe(shelf, "Shelf");
    Ref<GameObject> ref(box);
    int childrenAtEnd = -1;
    bool aliveAtEnd = false;
    // A static member function takes the place of a capturing lambda: its arguments are copied
    // into the coroutine frame, whereas captures would belong to a lambda object that may be gone
    // when the routine resumes.
    struct Check {
        static Routine atEnd(Ref<GameObject> box, engine::Transform* shelf, int* children, bool* alive) {
            co_await engine::endOfFrame();
            *children = shelf->childCount();
            *alive = static_cast<bool>(box);
        }
    };
    p->onUpdate = [&](Probe& self) {
        if (Time::frameCount() != 1) return;
        // The destroy request and the end-of-frame wait are made in the same update, so both fall
        // due in this frame and the test shows which comes first.
        GameObject::destroy(box);
        self.startRoutine(Check::atEnd(ref, &shelf->transform(), &childrenAtEnd, &aliveAtEnd));
    };
    step();
    EXPECT_EQ(childrenAtEnd, 1);
    EXPECT_TRUE(aliveAtEnd);
    // Both checks inside the routine still saw the box; once the step returns it has been removed.
    EXPECT_FALSE(ref);
    EXPECT_EQ(shelf->transform().childCount(), 0);
}

Routine chainAtEnd(engine::Behaviour* owner, std::vector<uint64_t>* frames, int more) {
    co_await engine::endOfFrame();
    frames->push_back(Time::frameCount());
    // Starts the next link from within the end-of-frame phase, the moment at which the engine is
    // working through its waiting routines. The count falls by one per link, so the chain ends by
    // itself.
    if (more > 0) owner->startRoutine(chainAtEnd(owner, frames, more - 1));
}

TEST_F(CoreTest, RoutineStartedAtTheEndOfAFrameWaitsForTheNextEnd) {
    Probe* p = probe(GameObject::create("P"), "P");
    std::vector<uint64_t> frames;
    p->startRoutine(chainAtEnd(p, &frames, 2));
    step(4);
    // With more = 2 there are three links. If a routine started in this phase were resumed in the
    // same pass, all of them would note frame 1; the fourth step shows that the chain has stopped.
    EXPECT_THAT(frames, ElementsAre(1u, 2u, 3u));
}

TEST_F(CoreTest, RoutineRefusedOnAnInactiveObject) {
    GameObject* g = GameObject::create("Sleeper");
    Probe* p = probe(g, "G");
    g->setActive(false);
    engine::LogCapture log;
    int n = 0;
    EXPECT_FALSE(p->startRoutine(tick(&n)));
    // Refusal comes before the body runs at all, since tick would otherwise have counted once
    // during the call.
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(log.contains("Sleeper"));
}

TEST_F(CoreTest, FailingRoutineIsLoggedAndEndsWholly) {
    Probe* p = probe(GameObject::create("P"), "P");
    engine::LogCapture log;
    bool after = false;
    p->startRoutine(wrapsFailing(&after));
    // The exception appears in frame 2 at the latest and must stay inside the engine, or it would
    // end the frame loop.
    EXPECT_NO_THROW(step(3));
    EXPECT_FALSE(after);
    EXPECT_TRUE(log.contains("rope snapped"));
    EXPECT_EQ(p->runningRoutines(), 0);
}

TEST_F(CoreTest, DelayedCallRunsTheNamedOperationOnce) {
    Probe* p = probe(GameObject::create("P"), "P");
    p->invoke("ping", 0.5f, 7);
    EXPECT_TRUE(p->isInvoking("ping"));
    EXPECT_FALSE(p->isInvoking("other"));
    step(4);
    // 0.5 seconds is two steps, hence frame 2, and the number 7 reaches the operation as the text
    // "7". Two further steps show that the call is not repeated.
    EXPECT_THAT(p->pings, ElementsAre(std::make_pair(uint64_t{2}, std::string("7"))));
    EXPECT_FALSE(p->isInvoking());
}

TEST_F(CoreTest, DelayedCallSkipsAComponentThatIsGone) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, Probe*)> act;
        bool runs;
    };
    const Case cases[] = {
        {"object destroyed", [](GameObject* g, Probe*) { GameObject::destroy(g); }, false},
        {"object destroyed at once", [](GameObject* g, Probe*) { GameObject::destroyImmediate(g); }, false},
        {"component destroyed", [](GameObject*, Probe* p) { GameObject::destroy(p); }, false},
        {"component disabled", [](GameObject*, Probe* p) { p->setEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        GameObject* g = GameObject::create("G");
        Probe* p = probe(g, "G");
        p->invoke("ping", 0.5f);
        c.act(g, p);
        step(3);
        EXPECT_EQ(count("G.ping"), c.runs ? 1 : 0);
        // In the other cases the object is gone or has lost its probe, so g is touched again only
        // where the case left both in place.
        if (c.runs) GameObject::destroyImmediate(g);
    }
}

TEST_F(CoreTest, RepeatingCallsUntilCancelled) {
    Probe* p = probe(GameObject::create("P"), "P");
    // First call after 0.25 seconds in frame 1, then every 0.5 seconds, which is two steps: frames
    // 3 and 5.
    p->invokeRepeating("ping", 0.25f, 0.5f);
    step(5);
    ASSERT_EQ(p->pings.size(), 3u);
    EXPECT_EQ(p->pings[0].first, 1u);
    EXPECT_EQ(p->pings[1].first, 3u);
    EXPECT_EQ(p->pings[2].first, 5u);
    // Cancelling by name must leave calls with other names pending.
    p->cancelInvoke("other");
    EXPECT_TRUE(p->isInvoking("ping"));
    p->cancelInvoke("ping");
    EXPECT_FALSE(p->isInvoking("ping"));
    step(4);
    EXPECT_EQ(p->pings.size(), 3u);

    p->invoke("ping", 0.25f);
    p->invokeRepeating("ping", 0.25f, 0.25f);
    // Without a name both the single and the repeating call are dropped; either would have fired
    // in the next step.
    p->cancelInvoke();
    step(2);
    EXPECT_EQ(p->pings.size(), 3u);
}

TEST_F(CoreTest, DelayedCallOfAnUnknownOperationIsLogged) {
    Probe* p = probe(GameObject::create("P"), "P");
    engine::LogCapture log;
    // Scheduling does not have to fail here. The test asks that the bad name is logged by the end
    // of the next step and that nothing is thrown from it.
    p->invoke("noSuchThing", 0);
    EXPECT_NO_THROW(step());
    EXPECT_TRUE(log.contains("noSuchThing"));
}

}  // namespace
}  // namespace coretest
