/*
 * Tests how a singleton component gets its one instance: claimed on waking, found in the scene, or
 * created on demand in the persistent scene. The helper types separate these paths, one by keeping
 * the base's waking step and one by overriding it. Later tests load scenes and add rivals,
 * stepping a frame before they check which objects are left.
 */
#include "services/Singleton.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

using engine::GameObject;

class Keeper : public Singleton<Keeper> {};

// Never claims the instance when it wakes, so that Instance() has to look for it.
class Unclaimed : public Singleton<Unclaimed> {
public:
    void awake() override {}
};

struct Probe : engine::Component {
    bool woke = false;
    void awake() override { woke = true; }
};

// Walks whole trees rather than calling find, because a single hit would not reveal a duplicate.
// Each match adds 1 through the bool.
int objectsNamed(const char* name) {
    int n = 0;
    GameObject::forEachRoot([&](GameObject& root) {
        root.visit(true, [&](GameObject& g) {
            n += g.name() == name;
            return true;
        });
        return true;
    });
    return n;
}

class SingletonTest : public ::testing::Test {
protected:
    engine::Engine engine;
};

TEST_F(SingletonTest, WithoutAnyObjectInstanceCreatesOneNamedAfterTheType) {
    Keeper* k = Keeper::Instance();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->gameObject()->name(), "Keeper");
    EXPECT_EQ(k->gameObject()->scene(), &engine::SceneManager::persistentScene());
    EXPECT_EQ(Keeper::Instance(), k);
    engine.frame(0.1f);
    EXPECT_EQ(objectsNamed("Keeper"), 1);
}

TEST_F(SingletonTest, InstanceFindsAnExistingObjectOfTheType) {
    GameObject* placed = GameObject::create("Placed");
    // The object's name differs from the type's, so a count of 0 for "Unclaimed" shows that no
    // extra object was made.
    auto* u = placed->addComponent<Unclaimed>();
    EXPECT_EQ(Unclaimed::Instance(), u);
    EXPECT_EQ(Unclaimed::Instance(), u);
    EXPECT_EQ(objectsNamed("Unclaimed"), 0);
}

TEST_F(SingletonTest, TheFirstToWakeIsKeptAndALaterOneDestroysItsOwnObject) {
    Probe* between = nullptr;
    engine::SceneManager::registerScene("MainMenu", 1, [&](engine::Scene&) {
        // Waking "First" moves it to the persistent scene while the roots are still being woken. A
        // loop that trusts its position in the shrinking list would step over "Between", which the
        // probe would show.
        GameObject::create("First")->addComponent<Keeper>();
        between = GameObject::create("Between")->addComponent<Probe>();
        GameObject* second = GameObject::create("Second");
        second->addComponent<Probe>();
        second->addComponent<Keeper>();
    });
    engine::SceneManager::registerScene("GamePlay", 2, nullptr);
    engine::SceneManager::loadScene("MainMenu");
    engine.frame(0.1f);

    ASSERT_NE(Keeper::Instance(), nullptr);
    EXPECT_EQ(Keeper::Instance()->gameObject()->name(), "First");
    EXPECT_EQ(GameObject::find("Second"), nullptr);
    EXPECT_TRUE(between->woke) << "moving the first out of the scene must not skip the next root";
    EXPECT_TRUE(between->gameObject()->activeInHierarchy());

    Keeper* kept = Keeper::Instance();
    engine::SceneManager::loadScene("GamePlay");
    engine.frame(0.1f);
    EXPECT_EQ(Keeper::Instance(), kept);
    EXPECT_EQ(objectsNamed("First"), 1);

    GameObject::create("Late")->addComponent<Keeper>();
    // The rival's object is destroyed by the end of this frame, so the lookup has to come after
    // it.
    engine.frame(0.1f);
    EXPECT_EQ(GameObject::find("Late"), nullptr);
    EXPECT_EQ(Keeper::Instance(), kept);
}

}  // namespace
