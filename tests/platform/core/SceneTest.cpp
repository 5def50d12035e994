/*
 * Drives the scene manager through whole frames and checks which scene is active, which objects
 * live on and in what order lifecycle calls arrive. A test registers builder callbacks under a
 * name and a build index, requests a load and then steps the fixture's engine, because a request
 * takes effect only in a later frame. Results come back through the fixture's trace, through
 * counters the builders capture by reference, and through refs that turn false once their object
 * is destroyed. The last test covers scene parts: a component lends its scene a pointer to its own
 * member and takes it back when destroyed.
 */
#include "platform/core/Scene.h"

#include "CoreFixture.h"
#include "platform/core/Log.h"

namespace coretest {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using ::testing::ElementsAre;

// Counts before it waits, so its first run already adds one and every later resumption adds one
// more. The loop has no end, so the int must stay valid for as long as the routine can be resumed.
engine::Routine tick(int* n) {
    for (;;) {
        ++*n;
        co_await engine::nextFrame();
    }
}

// Notes, in awake, whether a named object of its scene already exists.
class SeesPartner : public engine::Behaviour {
public:
    SeesPartner(std::string partner, bool* seen) : partner_(std::move(partner)), seen_(seen) {}
    // Looks in awake and not in the constructor, because the answer depends on when the engine
    // calls awake relative to the rest of the build.
    void awake() override { *seen_ = GameObject::find(partner_) != nullptr; }

private:
    std::string partner_;
    // Points at a local of the test, which must still exist when awake runs.
    bool* seen_;
};

// The three ways to request a load must all end in the same state, and a request for an unknown
// scene must change nothing.
TEST_F(CoreTest, ScenesByNameAndBuildPosition) {
    int builds[3] = {};
    const char* names[3] = {"Privacy", "MainMenu", "GamePlay"};
    // The array position doubles as the build index, so a single index in Case gives both the
    // expected name and the expected position.
    for (int i = 0; i < 3; ++i)
        SceneManager::registerScene(names[i], i, [&builds, &names, i](engine::Scene&) {
            // The builder runs long after this loop, in a later frame. So i is captured by value,
            // while builds and names are references to arrays that outlive the loads.
            ++builds[i];
            GameObject::create(std::string(names[i]) + "Root");
        });
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_TRUE(SceneManager::hasScene("MainMenu"));
    // Scene names are matched with their case.
    EXPECT_FALSE(SceneManager::hasScene("mainmenu"));

    struct Case {
        std::function<bool()> load;
        int index;
    };
    // The order 1, 2, 0 loads each scene exactly once, which is what the final count of one build
    // per scene relies on.
    const Case cases[] = {
        {[] { return SceneManager::loadScene(1); }, 1},
        {[] { return SceneManager::loadScene("GamePlay"); }, 2},
        {[] { return SceneManager::loadSceneAsync(0) != nullptr; }, 0},
    };
    for (const Case& c : cases) {
        const std::string name = names[c.index];
        SCOPED_TRACE(name);
        ASSERT_TRUE(c.load());
        // A plain load needs one frame, but the async one spreads over several; five frames are
        // enough for either.
        step(5);
        EXPECT_EQ(SceneManager::activeScene()->name(), name);
        EXPECT_EQ(SceneManager::activeScene()->buildIndex(), c.index);
        EXPECT_NE(GameObject::find(name + "Root"), nullptr);
        // Only the new scene's own root is left: the root of the scene before it must not be
        // carried over.
        EXPECT_EQ(SceneManager::activeScene()->rootCount(), 1);
    }
    EXPECT_THAT(builds, ElementsAre(1, 1, 1));

    // A failed request returns false or null and logs the name or index it was given. The last
    // case loaded index 0, so "Privacy" has to stay active.
    engine::LogCapture log;
    EXPECT_FALSE(SceneManager::loadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::loadScene(7));
    EXPECT_EQ(SceneManager::loadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::loadSceneAsync(-1), nullptr);
    // Gives a request that was queued by mistake a frame in which it would show.
    step();
    EXPECT_EQ(SceneManager::activeScene()->name(), "Privacy");
    EXPECT_TRUE(log.contains("Nowhere"));
    EXPECT_TRUE(log.contains("7"));
}

// The request is made in the update of frame 1, and the old scene is torn down and the new one
// built at the start of frame 2.
TEST_F(CoreTest, LoadTakesEffectAtTheStartOfTheNextFrame) {
    int builds = 0;
    bool heroSawCamp = false;
    int musicTicks = 0;
    SceneManager::registerScene("GamePlay", 1, [&](engine::Scene&) {
        ++builds;
        GameObject* music = GameObject::create("Music");
        Probe* player = probe(music, "Music");
        // Objects made by a builder stay inactive while the build runs; moving one to the
        // persistent scene takes it out of that wait.
        EXPECT_FALSE(music->activeInHierarchy());
        GameObject::dontDestroyOnLoad(music);  // live at once: it may run routines during the build
        EXPECT_TRUE(player->startRoutine(tick(&musicTicks)));
        GameObject* hero = GameObject::create("Hero");
        // Hero gets this component before Camp is created, so it can see Camp only if awake is
        // held back until the whole build is over.
        hero->addComponent<SeesPartner>("Camp", &heroSawCamp);
        probe(hero, "Hero");
        GameObject::create("Camp");
    });
    GameObject* menu = GameObject::create("Menu");
    Ref<GameObject> menuRef(menu);
    probe(menu, "Menu")->onUpdate = [&](Probe&) {
        // Without this check, any later update of Menu would request the load again.
        if (engine::Time::frameCount() != 1) return;
        EXPECT_TRUE(SceneManager::loadScene("GamePlay"));
        EXPECT_EQ(builds, 0);
        EXPECT_EQ(SceneManager::activeScene()->name(), "");
    };
    step();
    EXPECT_EQ(builds, 0);
    EXPECT_TRUE(menuRef);
    // Leaves only the second frame in the trace, so that the list below is its complete record.
    trace.clear();
    step();
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(menuRef);
    EXPECT_TRUE(heroSawCamp);
    EXPECT_EQ(GameObject::find("Music")->scene(), &SceneManager::persistentScene());
    EXPECT_EQ(musicTicks, 1);  // started in this frame, resumes in the next
    // The old scene goes first. Music wakes ahead of Hero because it was made persistent during
    // the build, while Hero waits for the end of it. Both starts come before the first update.
    EXPECT_THAT(trace,
                ElementsAre("Menu.onDisable", "Menu.onDestroy", "Music.awake", "Music.onEnable", "Hero.awake",
                            "Hero.onEnable", "Music.start", "Hero.start", "Music.update", "Hero.update"));
}

TEST_F(CoreTest, SceneLeaveSystemsRunOncePerSwitchWhileTheLeavingSceneStillStands) {
    SceneManager::registerScene("GamePlay", 1,
                                [this](engine::Scene&) { probe(GameObject::create("Camp"), "Camp"); });
    Probe* menu = probe(GameObject::create("Menu"), "Menu");
    // A write that waits on a delayed call: the leave system finishes it, as the game's saves do.
    menu->invoke("ping", 5.0f);
    // Runs just before a switch, when the objects of the leaving scene can still be found and
    // their pending calls can still be cancelled.
    engine.addSystem(engine::FramePhase::SceneLeave, [this] {
        GameObject* menuObject = GameObject::find("Menu");
        // Spells out what can be found: "leave Menu" on the first switch, "leave - Camp" on the
        // second, where the dash stands for the missing Menu.
        trace.push_back(std::string("leave ") + (menuObject ? "Menu" : "-") +
                        (GameObject::find("Camp") ? " Camp" : ""));
        if (Probe* pending = menuObject ? menuObject->getComponent<Probe>() : nullptr) {
            if (pending->isInvoking("ping")) {
                pending->cancelInvoke("ping");
                trace.push_back("flushed");
            }
        }
    });
    // Three frames are 0.75 seconds, well short of the 5 second delay, so the ping is still
    // pending when the switch comes.
    step(3);
    EXPECT_EQ(count("leave Menu"), 0) << "no switch, no leave";
    trace.clear();
    SceneManager::loadScene("GamePlay");
    step();
    EXPECT_THAT(trace, ElementsAre("leave Menu", "flushed", "Menu.onDisable", "Menu.onDestroy", "Camp.awake",
                                   "Camp.onEnable", "Camp.start", "Camp.update"));
    trace.clear();
    // Loading the scene that is already active is a full switch too: its Camp is seen by the leave
    // system and then replaced.
    SceneManager::loadScene("GamePlay");
    step();
    EXPECT_EQ(trace.front(), "leave - Camp");
    EXPECT_EQ(count("leave - Camp"), 1);
}

TEST_F(CoreTest, AsyncLoadReportsProgressThenIsDoneOneFrameAfterNineTenths) {
    SceneManager::registerScene("GamePlay", 2, [](engine::Scene&) { GameObject::create("Island"); });
    auto op = SceneManager::loadSceneAsync("GamePlay");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->progress, 0);
    EXPECT_FALSE(op->isDone);
    float last = 0;
    int reachedNineTenths = -1, done = -1, between = 0;
    // Stops after ten frames, so a load that never finishes fails the checks below instead of
    // hanging the test.
    for (int frame = 1; frame <= 10 && done < 0; ++frame) {
        step();
        if (op->isDone) {
            done = frame;
            EXPECT_EQ(SceneManager::activeScene()->name(), "GamePlay");
            break;
        }
        EXPECT_NE(SceneManager::activeScene()->name(), "GamePlay");
        EXPECT_GE(op->progress, last);
        EXPECT_LE(op->progress, 0.9f);
        // Counts frames with a value strictly between 0 and 0.9, which shows that progress climbs
        // in steps and does not jump.
        if (op->progress > 0 && op->progress < 0.9f) ++between;
        if (op->progress >= 0.9f && reachedNineTenths < 0) reachedNineTenths = frame;
        last = op->progress;
    }
    EXPECT_GT(between, 0);
    ASSERT_GT(reachedNineTenths, 0);
    // If 0.9 is first seen after frame 4, for example, the scene must be active and the operation
    // done after frame 5.
    EXPECT_EQ(done, reachedNineTenths + 1);
    EXPECT_NE(GameObject::find("Island"), nullptr);
}

TEST_F(CoreTest, ALoadReplacedByALaterRequestReportsDoneAndSuperseded) {
    SceneManager::registerScene("GamePlay", 2, [](engine::Scene&) { GameObject::create("Island"); });
    SceneManager::registerScene("MainMenu", 1, [](engine::Scene&) { GameObject::create("Menu"); });
    struct Case {
        const char* name;
        // Null when the second request is a plain load, which has no operation to watch.
        std::function<std::shared_ptr<engine::AsyncOperation>()> second;
    };
    const Case cases[] = {
        {"async after async", [] { return SceneManager::loadSceneAsync("MainMenu"); }},
        {"at once after async",
         [] {
             SceneManager::loadScene("MainMenu");
             return std::shared_ptr<engine::AsyncOperation>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = SceneManager::loadSceneAsync("GamePlay");
        ASSERT_NE(first, nullptr);
        step();
        const float progressBefore = first->progress;
        // Progress has to be above zero here, or the later check that it stayed frozen would also
        // pass for a value reset to zero.
        ASSERT_GT(progressBefore, 0);
        auto second = c.second();
        // No frame passes between the second request and these checks: the first operation is
        // closed by the request itself, so code waiting on it does not wait forever.
        EXPECT_TRUE(first->isDone);
        EXPECT_TRUE(first->superseded);
        EXPECT_EQ(first->progress, progressBefore);
        step(6);
        EXPECT_EQ(SceneManager::activeScene()->name(), "MainMenu");
        if (second) {
            EXPECT_TRUE(second->isDone);
            EXPECT_FALSE(second->superseded);
        }
        EXPECT_EQ(GameObject::find("Island"), nullptr) << "the replaced load never builds its scene";
    }
}

// A mark applies to a whole tree: Source survives through its marked parent, and Ads through its
// marked child.
TEST_F(CoreTest, MarkedObjectsSurviveLoadsAndTheRestIsDestroyed) {
    SceneManager::registerScene("GamePlay", 1,
                                [this](engine::Scene&) { probe(GameObject::create("Tree"), "Tree"); });
    GameObject* sound = GameObject::create("SoundManager");
    probe(sound, "Sound");
    GameObject* source = GameObject::create("Source", &sound->transform());
    GameObject* ads = GameObject::create("Ads");
    GameObject* banner = GameObject::create("Banner", &ads->transform());
    GameObject* level = GameObject::create("Level");
    probe(level, "Level");
    GameObject::dontDestroyOnLoad(sound);
    GameObject::dontDestroyOnLoad(banner);  // keeps the whole tree above it
    EXPECT_EQ(sound->scene(), &SceneManager::persistentScene());
    EXPECT_EQ(banner->scene(), &SceneManager::persistentScene());
    Ref<GameObject> refs[] = {sound, source, ads, banner};
    Ref<GameObject> levelRef(level);

    // The first load destroys Level and builds a Tree; the second destroys that Tree and builds
    // another. That gives one onDestroy for each label.
    for (int load = 0; load < 2; ++load) {
        SceneManager::loadScene("GamePlay");
        step();
    }
    for (auto& r : refs) EXPECT_TRUE(r);
    EXPECT_FALSE(levelRef);
    EXPECT_EQ(count("Level.onDestroy"), 1);
    EXPECT_EQ(count("Tree.onDestroy"), 1);  // the first load's tree
    EXPECT_EQ(count("Sound.onDestroy"), 0);
    EXPECT_EQ(count("Sound.update"), 2);
    EXPECT_EQ(GameObject::find("SoundManager/Source"), source);
    // The kept roots belong to the persistent scene, so the active one counts only its Tree.
    EXPECT_EQ(SceneManager::activeScene()->rootCount(), 1);
}

}  // namespace
}  // namespace coretest

namespace coretest {
namespace {

// A part of a scene that its holder provides while it lives.
struct Tally {
    int value = 0;
};
// Lends the scene the address of its own member, so the part must be withdrawn before this
// object's memory goes.
class TallyHolder : public engine::Behaviour {
public:
    Tally tally;
    void awake() override {
        // The scene is remembered so that the destructor withdraws from the one that was given the
        // part.
        scene_ = gameObject()->scene();
        scene_->providePart(&tally);
    }
    ~TallyHolder() override {
        // Still null if awake never ran, in which case nothing was provided.
        if (scene_) scene_->withdrawPart(&tally);
    }

private:
    engine::Scene* scene_ = nullptr;
};

TEST_F(CoreTest, AScenePartIsThereWhileItsHolderLivesAndGoesWithItsScene) {
    SceneManager::registerScene("Island", 0, [](engine::Scene&) {
        GameObject* holder = GameObject::create("Holder");
        holder->addComponent<TallyHolder>();
        GameObject::create("Child", &holder->transform());
    });
    SceneManager::registerScene("Menu", 1, [](engine::Scene&) { GameObject::create("Title"); });
    ASSERT_TRUE(SceneManager::loadScene("Island"));
    step(2);
    engine::Scene* island = SceneManager::activeScene();
    Tally* part = island->part<Tally>();
    ASSERT_NE(part, nullptr);
    // The part is the holder's own member and not a copy, so changes are seen on both sides.
    EXPECT_EQ(part, &GameObject::find("Holder")->getComponent<TallyHolder>()->tally);
    EXPECT_EQ(GameObject::find("Child")->scene()->part<Tally>(), part) << "any object of the scene finds it";
    EXPECT_EQ(engine::partOf<Tally>(*GameObject::find("Child")), part);
    EXPECT_EQ(engine::activeScenePart<Tally>(), part);
    GameObject* kept = GameObject::create("Kept");
    GameObject::dontDestroyOnLoad(kept);
    EXPECT_EQ(engine::partOf<Tally>(*kept), nullptr) << "an object kept across loads is in another scene";

    // A second holder takes over; the first going leaves the second's part in place.
    GameObject* first = GameObject::find("Holder");
    GameObject* second = GameObject::create("Second");
    second->addComponent<TallyHolder>();
    step();
    Tally* secondPart = &second->getComponent<TallyHolder>()->tally;
    EXPECT_EQ(island->part<Tally>(), secondPart);
    // The first holder's destructor withdraws its own tally, which is no longer the current one,
    // so the second's must stay.
    GameObject::destroyImmediate(first);
    EXPECT_EQ(island->part<Tally>(), secondPart);
    GameObject::destroyImmediate(second);
    // Once the second is gone the part is null; the scene does not fall back to an earlier
    // provider.
    EXPECT_EQ(island->part<Tally>(), nullptr);

    // The next scene starts without it.
    ASSERT_TRUE(SceneManager::loadScene("Island"));
    step(2);
    EXPECT_NE(SceneManager::activeScene()->part<Tally>(), nullptr);
    // Menu has no holder, so a part found here could only have leaked from the scene before.
    ASSERT_TRUE(SceneManager::loadScene("Menu"));
    step(2);
    EXPECT_EQ(SceneManager::activeScene()->part<Tally>(), nullptr);
    EXPECT_EQ(engine::activeScenePart<Tally>(), nullptr);
}

}  // namespace
}  // namespace coretest
