/*
 * Drives the engine frame by frame and checks which lifecycle calls objects and components get,
 * and in what order. Probes from the fixture write each call to a shared trace, which the tests
 * compare with an exact list or count by entry. Calls such as awake, onEnable and onDisable happen
 * inside the triggering call, while start, update and queued destruction need step(), which runs
 * frames of 0.25 s. Later tests cover self-destruction, exceptions thrown by game code, and prefab
 * copies. Objects that die during a test are watched through a Ref, since a raw pointer to them
 * dangles.
 */
#include <stdexcept>

#include "CoreFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace coretest {
namespace {

using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;

// Writes an entry after each wait, so the trace shows at which point of the frame each kind of
// wait resumes. It keeps a raw pointer, so the trace has to outlive the routine.
engine::Routine stages(Trace* trace) {
    co_await engine::nextFrame();
    trace->push_back("routine");
    co_await engine::endOfFrame();
    trace->push_back("endOfFrame");
}

TEST_F(CoreTest, FrameRunsItsStagesInOrder) {
    Trace* t = &trace;
    engine.addSystem(engine::FramePhase::Input, [t] { t->push_back("input"); });
    engine.addSystem(engine::FramePhase::Physics, [t] { t->push_back("trigger"); });
    engine::SceneManager::registerScene("Level", 1,
                                        [this](engine::Scene&) { probe(GameObject::create("N"), "N"); });
    probe(GameObject::create("D"), "D");  // left behind by the scene switch
    GameObject* p = GameObject::create("P");
    Probe* keeper = probe(p, "P");
    // P and its child E survive the scene switch, which leaves D as the one probe that is torn
    // down by it.
    GameObject::dontDestroyOnLoad(p);
    GameObject* e = GameObject::create("E", &p->transform());
    probe(e, "E");
    // Frame 1 only schedules work that falls due in frame 2: the routine waits one frame, the
    // invoke delay of 0.25 s equals one frame, and the scene switch happens at the start of the
    // next frame.
    keeper->onUpdate = [&](Probe& self) {
        if (engine::Time::frameCount() == 1) {
            self.startRoutine(stages(t));
            self.invoke("ping", 0.25f);
            engine::SceneManager::loadScene("Level");
        } else if (engine::Time::frameCount() == 2) {
            GameObject::destroy(e);
        }
    };
    step();
    // Drops the entries of frame 1, as the expected list describes frame 2 alone.
    trace.clear();
    step();
    // The switch removes D and builds and starts N before input is handled. P asks for E's
    // destruction in its own update, yet E still gets its update, and its teardown closes the
    // frame.
    EXPECT_THAT(trace, ElementsAre("D.onDisable", "D.onDestroy", "N.awake", "N.onEnable", "N.start", "input",
                                   "P.update", "E.update", "N.update", "routine", "P.ping", "trigger",
                                   "endOfFrame", "E.onDisable", "E.onDestroy"));
}

TEST_F(CoreTest, AwakeRunsOnceWhenTheObjectIsFirstActive) {
    GameObject* g = GameObject::create("G");
    probe(g, "G");
    // No frame has run yet: adding a component to an active object wakes and enables it on the
    // spot.
    EXPECT_THAT(trace, ElementsAre("G.awake", "G.onEnable"));
    g->setActive(false);
    g->setActive(true);
    step();
    EXPECT_EQ(count("G.awake"), 1);
    // One call comes from adding the component and one from switching the object back on.
    EXPECT_EQ(count("G.onEnable"), 2);
    EXPECT_EQ(count("G.onDisable"), 1);
}

TEST_F(CoreTest, AwakeWaitsUntilAnInactiveObjectIsActivated) {
    struct Case {
        const char* name;
        bool selfInactive;
    };
    for (const Case& c : {Case{"object inactive", true}, Case{"parent inactive", false}}) {
        SCOPED_TRACE(c.name);
        trace.clear();
        GameObject* parent = GameObject::create("Parent");
        GameObject* g = GameObject::create("G", &parent->transform());
        GameObject* switched = c.selfInactive ? g : parent;
        // Switched off before the probe is added, since adding it to an active object would call
        // awake at once.
        switched->setActive(false);
        probe(g, "G");
        step(2);
        EXPECT_TRUE(trace.empty());
        // With only the parent off, the object's own flag stays true although it is inactive in
        // the hierarchy.
        EXPECT_EQ(g->activeSelf(), !c.selfInactive);
        EXPECT_FALSE(g->activeInHierarchy());
        switched->setActive(true);
        EXPECT_THAT(trace, ElementsAre("G.awake", "G.onEnable"));
        step();
        EXPECT_THAT(trace, ElementsAre("G.awake", "G.onEnable", "G.start", "G.update"));
        // Takes G along with its parent, so the next case starts without leftovers. The entries
        // this writes are cleared at the top of the loop.
        GameObject::destroyImmediate(parent);
    }
}

TEST_F(CoreTest, EnableAndDisableFollowEveryChange) {
    GameObject* parent = GameObject::create("Parent");
    GameObject* other = GameObject::create("Other");
    GameObject* g = GameObject::create("G", &parent->transform());
    Probe* p = probe(g, "G");
    trace.clear();
    g->setActive(false);
    // Repeating the current state is no change and adds no entry.
    g->setActive(false);
    g->setActive(true);
    p->setEnabled(false);
    g->setActive(false);  // already disabled: no second onDisable
    // The component's own flag is still off, so activating the object does not call onEnable yet.
    g->setActive(true);
    p->setEnabled(true);
    parent->setActive(false);
    // Moves G from an inactive parent to an active one, which enables it just as setActive(true)
    // would.
    g->transform().setParent(&other->transform());
    other->setActive(false);
    other->setActive(true);
    EXPECT_THAT(trace, ElementsAre("G.onDisable", "G.onEnable", "G.onDisable", "G.onEnable", "G.onDisable",
                                   "G.onEnable", "G.onDisable", "G.onEnable"));
    EXPECT_TRUE(p->isActiveAndEnabled());
}

TEST_F(CoreTest, UpdateRunsOnlyWhileActiveInHierarchyAndEnabled) {
    GameObject* parent = GameObject::create("Parent");
    GameObject* g = GameObject::create("G", &parent->transform());
    Probe* p = probe(g, "G");
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"own flag", [&](bool on) { g->setActive(on); }},
        {"parent flag", [&](bool on) { parent->setActive(on); }},
        {"component", [&](bool on) { p->setEnabled(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(false);
        // Clearing after the switch-off restarts the count for this case. Otherwise the updates of
        // the previous case would still be in the trace.
        trace.clear();
        step(2);
        EXPECT_EQ(count("G.update"), 0);
        c.set(true);
        step(2);
        EXPECT_EQ(count("G.update"), 2);
    }
}

TEST_F(CoreTest, StartRunsOnceBeforeTheFirstUpdateEvenWhenEnabledLater) {
    GameObject* g = GameObject::create("G");
    Probe* p = probe(g, "G");
    p->setEnabled(false);
    step(2);
    // Two frames passed while the component was disabled, and start is still owed to it.
    EXPECT_FALSE(p->started());
    p->setEnabled(true);
    step();
    p->setEnabled(false);
    p->setEnabled(true);
    step();
    // The trace covers the whole test. G.start appears once, in front of the first update, and the
    // second off and on does not repeat it.
    EXPECT_THAT(trace, ElementsAre("G.awake", "G.onEnable", "G.onDisable", "G.onEnable", "G.start",
                                   "G.update", "G.onDisable", "G.onEnable", "G.update"));
}

TEST_F(CoreTest, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    GameObject* g = GameObject::create("G");
    Probe* spawner = probe(g, "S");
    spawner->onUpdate = [&](Probe& self) {
        // Limited to frame 1, because without the check another probe would be added in every
        // later frame.
        if (engine::Time::frameCount() == 1) probe(self.gameObject(), "New");
    };
    step();
    EXPECT_THAT(trace,
                ElementsAre("S.awake", "S.onEnable", "S.start", "S.update", "New.awake", "New.onEnable"));
    trace.clear();
    step();
    // New starts before S updates, although S is the older component: pending starts come ahead of
    // the frame's updates.
    EXPECT_THAT(trace, ElementsAre("New.start", "S.update", "New.update"));
}

// Lives in the test and is reached by pointer, so the counts can be read without access to the
// components.
struct Ticks {
    int updates = 0, lateUpdates = 0;
};
// Overrides update as a private member. A virtual call through the base class still reaches it,
// because access is checked against the static type.
class PrivateUpdate : public engine::Behaviour {
public:
    explicit PrivateUpdate(Ticks* t) : t_(t) {}

private:
    void update() override { ++t_->updates; }
    Ticks* t_;
};
class UpdatingBase : public engine::Behaviour {
public:
    explicit UpdatingBase(Ticks* t) : t_(t) {}
    void update() override { ++t_->updates; }
    void lateUpdate() override { ++t_->lateUpdates; }

protected:
    Ticks* t_;
};
// Declares no override of its own, so its calls must be found through the class in between.
class InheritsUpdate : public UpdatingBase {
public:
    using UpdatingBase::UpdatingBase;
};
class LateOnly : public engine::Behaviour {
public:
    explicit LateOnly(Ticks* t) : t_(t) {}
    void lateUpdate() override { ++t_->lateUpdates; }

private:
    Ticks* t_;
};

TEST_F(CoreTest, EveryKindOfOverrideIsCalled) {
    Ticks privateTicks, inheritedTicks, lateTicks;
    GameObject* g = GameObject::create("G");
    g->addComponent<PrivateUpdate>(&privateTicks);
    g->addComponent<InheritsUpdate>(&inheritedTicks);
    g->addComponent<LateOnly>(&lateTicks);
    // A behaviour that overrides nothing must pass through the frames without effect.
    g->addComponent<engine::Behaviour>();
    step(3);
    EXPECT_EQ(privateTicks.updates, 3);
    EXPECT_EQ(inheritedTicks.updates, 3);
    EXPECT_EQ(inheritedTicks.lateUpdates, 3);
    EXPECT_EQ(lateTicks.lateUpdates, 3);
    // Switching the object off stops both kinds of update, so the counts stay at 3 after a further
    // frame.
    g->setActive(false);
    step();
    EXPECT_EQ(inheritedTicks.updates, 3);
    EXPECT_EQ(lateTicks.lateUpdates, 3);
}

// Destroys its own object at once from the named lifecycle call.
class SelfDestruct : public engine::Behaviour {
public:
    explicit SelfDestruct(std::string when) : when_(std::move(when)) {}
    void awake() override { fire("awake"); }
    void onEnable() override { fire("onEnable"); }
    void onDisable() override { fire("onDisable"); }
    void start() override { fire("start"); }
    void update() override { fire("update"); }
    void onDestroy() override { fire("onDestroy"); }

private:
    // All hooks end here, and the one whose name matches destroys the object. The component may be
    // gone when destroyImmediate returns, so no member may be used after it. In the onDestroy case
    // the call comes while the object is already being destroyed, and must not start the teardown
    // over.
    void fire(const char* call) {
        if (when_ == call) GameObject::destroyImmediate(gameObject());
    }
    std::string when_;
};

TEST_F(CoreTest, AnObjectMayDestroyItselfAtOnceFromAnyLifecycleCall) {
    struct Case {
        const char* when;
        std::function<void(GameObject*)> provoke;
    };
    // The action that brings about the named call. It is empty for awake, which has already run
    // when the component was added.
    const Case cases[] = {
        {"awake", [](GameObject*) {}},
        {"onEnable", [](GameObject* g) { g->setActive(false), g->setActive(true); }},
        {"onDisable", [](GameObject* g) { g->setActive(false); }},
        {"start", [this](GameObject*) { step(); }},
        {"update", [this](GameObject*) { step(); }},
        {"onDestroy", [this](GameObject* g) { GameObject::destroy(g), step(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        trace.clear();
        GameObject* g = GameObject::create("G");
        Ref<GameObject> ref(g);
        probe(g, "First");
        g->addComponent<SelfDestruct>(c.when);
        // awake and onEnable fire inside addComponent, so in those two cases the object is already
        // gone here. No Last probe is added then and provoke is skipped, as g dangles.
        const bool last = static_cast<bool>(ref);
        if (last) probe(g, "Last");
        if (ref) c.provoke(g);
        EXPECT_FALSE(ref);
        EXPECT_EQ(count("First.onDestroy"), 1);
        // Last sits behind the component that destroys the object, so its entry shows that the
        // teardown carries on past that component.
        EXPECT_EQ(count("Last.onDestroy"), last ? 1 : 0);
        step();
    }
}

TEST_F(CoreTest, DestroyWaitsForTheEndOfTheFrame) {
    GameObject* parent = GameObject::create("Parent");
    GameObject* a = GameObject::create("A", &parent->transform());
    GameObject* b = GameObject::create("B", &parent->transform());
    probe(a, "A");
    probe(GameObject::create("A1", &a->transform()), "A1");
    Probe* killer = probe(parent, "K");
    Ref<GameObject> ra(a);
    killer->onUpdate = [&](Probe&) {
        // Later frames must not get past this point, because a is a dangling pointer once frame 1
        // has ended.
        if (engine::Time::frameCount() != 1) return;
        GameObject::destroy(a);
        // The second request for the same object has no further effect: onDestroy is counted once
        // below.
        GameObject::destroy(a);
        EXPECT_TRUE(a->isDestroying());
        // For the rest of the frame the object keeps its place among the children and its Ref
        // still resolves.
        EXPECT_EQ(parent->transform().childCount(), 2);
        EXPECT_EQ(parent->transform().getChild(0), &a->transform());
        EXPECT_TRUE(ra);
    };
    step();
    EXPECT_FALSE(ra);
    EXPECT_EQ(parent->transform().childCount(), 1);
    EXPECT_EQ(parent->transform().getChild(0), &b->transform());
    EXPECT_EQ(count("A.onDestroy"), 1);
    EXPECT_EQ(count("A1.onDestroy"), 1);
    EXPECT_EQ(count("K.onDestroy"), 0);
}

TEST_F(CoreTest, DestroyImmediateRemovesTheSubtreeAtOnce) {
    GameObject* parent = GameObject::create("Parent");
    GameObject* a = GameObject::create("A", &parent->transform());
    probe(a, "A");
    GameObject* a1 = GameObject::create("A1", &a->transform());
    probe(a1, "A1");
    Ref<GameObject> ra(a), ra1(a1);
    GameObject::destroy(a);  // a queued destroy does not run a second time
    trace.clear();
    GameObject::destroyImmediate(a);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(ra1);
    EXPECT_EQ(parent->transform().childCount(), 0);
    // The parent's component is disabled and destroyed before the child's, and within a component
    // onDisable precedes onDestroy.
    EXPECT_THAT(trace, ElementsAre("A.onDisable", "A.onDestroy", "A1.onDisable", "A1.onDestroy"));
    step();
    // Still the same four entries, so the request queued earlier found nothing left to destroy.
    EXPECT_EQ(trace.size(), 4u);
}

TEST_F(CoreTest, DestroyWithDelayCountsGameTime) {
    GameObject* g = GameObject::create("G");
    Ref<GameObject> ref(g);
    GameObject::destroy(g, 1.0f);
    engine::Time::setTimeScale(0);
    // Eight frames are two real seconds, but at time scale 0 none of it counts towards the delay.
    step(8);
    EXPECT_TRUE(ref);
    engine::Time::setTimeScale(1);
    // Three frames make 0.75 s of the 1 s delay. The fourth, further down, reaches 1 s and removes
    // the object.
    step(3);
    EXPECT_TRUE(ref);
    // While the delay runs, the object does not yet count as being destroyed.
    EXPECT_FALSE(g->isDestroying());
    step();
    EXPECT_FALSE(ref);
}

TEST_F(CoreTest, DestroyingAComponentLeavesItsObject) {
    GameObject* g = GameObject::create("G");
    Probe* p = probe(g, "G");
    Ref<Probe> ref(p);
    Probe* killer = probe(GameObject::create("K"), "K");
    killer->onUpdate = [&](Probe&) {
        if (engine::Time::frameCount() != 1) return;
        GameObject::destroy(p);
        // The component can still be looked up until the frame ends.
        EXPECT_EQ(g->getComponent<Probe>(), p);
    };
    step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(g->getComponent<Probe>(), nullptr);
    EXPECT_TRUE(g->components().empty());
    EXPECT_EQ(count("G.onDestroy"), 1);
    step();
    // The single update is from frame 1, before K asked for the destruction. The second frame adds
    // none.
    EXPECT_EQ(count("G.update"), 1);
}

// Throws from update or from a named operation, so one class covers both kinds of failing call.
class Faulty : public engine::Behaviour {
public:
    Faulty() {
        registerOperation("explode", [](const engine::OpArg&) { throw std::runtime_error("broken gear"); });
    }
    bool failInUpdate = false;
    void update() override {
        if (failInUpdate) throw std::runtime_error("broken gear");
    }
};

// The exception comes from the condition being waited on, not from the body of the routine.
engine::Routine waitsOnABrokenCondition() {
    co_await engine::until([]() -> bool { throw std::runtime_error("broken gear"); });
}

TEST_F(CoreTest, FailuresInGameCodeAreLoggedAndTheFrameGoesOn) {
    struct Case {
        const char* where;
        std::function<void(Faulty&)> act;
    };
    // The first member is the text that must appear in the log to say where the failure happened.
    // It may occur twice, as with "explode", which is reached once by invoke and once by a direct
    // call.
    const Case cases[] = {
        {"update of Faulty on 'F'", [](Faulty& f) { f.failInUpdate = true; }},
        {"operation 'explode'", [](Faulty& f) { f.invoke("explode", 0); }},
        {"operation 'explode'", [](Faulty& f) { EXPECT_TRUE(f.callOperation("explode")); }},
        {"routine condition of Faulty", [](Faulty& f) { f.startRoutine(waitsOnABrokenCondition()); }},
        {"building 'Crate(Clone)'",
         [](Faulty&) {
             GameObject* copy =
                 engine::instantiate(engine::Prefab{"Crate", [](GameObject& root) {
                                                        GameObject::create("Lid", &root.transform());
                                                        throw std::runtime_error("broken gear");
                                                    }});
             // The builder threw after creating the lid, yet the caller gets a copy, and what was
             // built up to then is active.
             EXPECT_TRUE(copy->transform().getChild(0)->gameObject()->activeInHierarchy());
         }},
        {"building scene 'Broken'",
         [](Faulty&) {
             engine::SceneManager::registerScene("Broken", 3, [](engine::Scene&) {
                 GameObject::create("Built");
                 throw std::runtime_error("broken gear");
             });
             // Only requests the switch. The builder runs and throws inside the step(2) below.
             engine::SceneManager::loadScene("Broken");
         }},
    };
    GameObject* survivor = GameObject::create("Survivor");
    probe(survivor, "After");
    // Without this the switch to the scene "Broken" would destroy the probe whose updates are
    // counted in every case.
    GameObject::dontDestroyOnLoad(survivor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // A fresh capture per case, so that a line logged for an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        trace.clear();
        GameObject* g = GameObject::create("F");
        c.act(*g->addComponent<Faulty>());
        EXPECT_NO_THROW(step(2));
        EXPECT_EQ(count("After.update"), 2);
        EXPECT_TRUE(log.contains(c.where));
        EXPECT_TRUE(log.contains("broken gear"));
        // Looked up by name because g may dangle: in the last case F was destroyed together with
        // the scene it stood in.
        GameObject::destroyImmediate(GameObject::find("F"));
    }
    // A scene whose builder threw still becomes the active one and keeps the objects made before
    // the exception.
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), "Broken");
    EXPECT_NE(GameObject::find("Built"), nullptr);
}

// Notes, in awake, whether its template had been built completely and how many of its kind are
// active in the copy.
class WholeTreeCheck : public engine::Behaviour {
public:
    WholeTreeCheck(const bool* built, std::vector<std::pair<bool, size_t>>* seen)
        : built_(built), seen_(seen) {}
    void awake() override {
        // Climbs to the top of the copy by name, so the component has to sit in or below an object
        // called "Crate(Clone)".
        GameObject* top = gameObject();
        while (top->name() != "Crate(Clone)") top = top->parentObject();
        seen_->emplace_back(*built_, top->getComponentsInChildren<WholeTreeCheck>().size());
    }

private:
    const bool* built_;
    std::vector<std::pair<bool, size_t>>* seen_;
};

TEST_F(CoreTest, InstantiateWakesTheCopyOnlyOnceItIsWhole) {
    bool built = false;
    std::vector<std::pair<bool, size_t>> seen;
    // What each check should note: the builder had finished, and both checks, on the root and on
    // the lid, were active.
    const auto whole = std::make_pair(true, size_t{2});
    engine::Prefab crate{"Crate", [&](GameObject& root) {
                             // Reset for each copy. Otherwise the true left by the first build
                             // would hide an awake that came too early in the second.
                             built = false;
                             root.addComponent<WholeTreeCheck>(&built, &seen);
                             GameObject* lid = GameObject::create("Lid", &root.transform());
                             lid->addComponent<WholeTreeCheck>(&built, &seen);
                             built = true;
                         }};
    GameObject* shelf = GameObject::create("Shelf");
    GameObject::create("Board", &shelf->transform());
    GameObject* copy = engine::instantiate(crate, &shelf->transform());
    EXPECT_EQ(copy->name(), "Crate(Clone)");
    EXPECT_EQ(copy->parentObject(), shelf);
    // Board holds index 0, so the copy was appended behind the existing child.
    EXPECT_EQ(copy->transform().getSiblingIndex(), 1);
    EXPECT_EQ(copy->transform().find("Lid")->gameObject()->name(), "Lid");
    EXPECT_THAT(seen, ElementsAre(whole, whole));
    EXPECT_TRUE(copy->activeInHierarchy());

    shelf->setActive(false);
    seen.clear();
    GameObject* hidden = engine::instantiate(crate, &shelf->transform());
    // Under an inactive parent the finished copy is not woken. Its checks run when the shelf is
    // switched on below.
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(hidden->activeInHierarchy());
    shelf->setActive(true);
    // Two entries, both from the hidden copy. The first copy is enabled again as well, but its
    // awake does not run a second time.
    EXPECT_THAT(seen, ElementsAre(whole, whole));
}

TEST_F(CoreTest, InstantiateWithoutParentMakesARootOfTheActiveScene) {
    // A prefab without a builder yields a bare object that has only the name with "(Clone)" added.
    engine::Prefab item{"Item", nullptr};
    GameObject* copy = engine::instantiate(item);
    EXPECT_EQ(copy->name(), "Item(Clone)");
    EXPECT_EQ(copy->parentObject(), nullptr);
    EXPECT_EQ(copy->scene(), engine::SceneManager::activeScene());
    EXPECT_TRUE(copy->activeInHierarchy());
}

}  // namespace
}  // namespace coretest
