/*
 * Checks how objects and components are identified and found: through Ref handles, by name, path
 * and tag, by index, and by component type. A Ref finds its target through a registry slot and
 * must read as none after the target's death, even when a new object takes over that slot. The
 * scene-wide and downward searches pass over inactive objects unless told otherwise, so several
 * tests switch a parent off and repeat the same query. No frames are needed except where a queued
 * destroy has to take effect.
 */
#include "platform/core/Object.h"

#include "CoreFixture.h"
#include "platform/core/Scene.h"

namespace coretest {
namespace {

using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;

TEST_F(CoreTest, RefReadsAsNoneOnceItsTargetIsDestroyed) {
    GameObject* g = GameObject::create("G");
    Probe* p = probe(g, "G");
    Ref<GameObject> object(g);
    Ref<Probe> component(p);
    // A Ref to a base type made from one to the derived type follows the same target, and goes
    // empty along with it.
    Ref<engine::Component> base = component;
    EXPECT_EQ(object.get(), g);
    EXPECT_EQ(object->name(), "G");
    EXPECT_EQ(base.get(), p);
    EXPECT_TRUE(component == p);
    EXPECT_FALSE(Ref<GameObject>());
    EXPECT_FALSE(Ref<GameObject>(nullptr));

    // Read now, because g must not be touched after it is destroyed.
    const uint32_t slot = g->handleIndex();
    const uint64_t id = g->instanceId();
    GameObject::destroyImmediate(g);
    EXPECT_FALSE(object);
    EXPECT_EQ(object.get(), nullptr);
    EXPECT_FALSE(component);
    EXPECT_FALSE(base);
    EXPECT_TRUE(object == nullptr);

    // A new object that takes over the freed registry slot is not reachable through the old handle.
    GameObject* heir = nullptr;
    // The freed slot need not go to the very next object, so up to eight are created until one of
    // them lands in it.
    for (int i = 0; i < 8 && !heir; ++i) {
        GameObject* n = GameObject::create("Heir");
        if (n->handleIndex() == slot) heir = n;
    }
    ASSERT_NE(heir, nullptr);
    EXPECT_FALSE(object);
    EXPECT_EQ(Ref<GameObject>(heir).get(), heir);
    EXPECT_NE(heir->instanceId(), id);
}

TEST_F(CoreTest, RefSurvivesOtherObjectsDying) {
    GameObject* keep = GameObject::create("Keep");
    Ref<GameObject> ref(keep);
    // Creating and destroying neighbours makes the registry reuse slots, which must not disturb
    // the handle to Keep.
    for (int i = 0; i < 4; ++i) GameObject::destroyImmediate(GameObject::create("Temp"));
    EXPECT_EQ(ref.get(), keep);
    Ref<GameObject> copy = ref;
    // Resetting the copy empties that handle alone. The target and the handle it was copied from
    // are unaffected.
    copy.reset();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(ref);
}

TEST_F(CoreTest, NamesTagsAndActiveFlag) {
    GameObject* g = GameObject::create("Box");
    EXPECT_EQ(g->name(), "Box");
    EXPECT_EQ(g->tag(), "Untagged");
    EXPECT_TRUE(g->activeSelf());
    g->setName("Crate");
    g->setTag("Slot");
    EXPECT_EQ(g->name(), "Crate");
    EXPECT_TRUE(g->compareTag("Slot"));
    // Tags are compared with regard to case.
    EXPECT_FALSE(g->compareTag("slot"));
}

TEST_F(CoreTest, FindByTagSeesActiveObjectsOnly) {
    GameObject* panel = GameObject::create("Panel");
    GameObject* hiddenParent = GameObject::create("Hidden");
    GameObject* a = GameObject::create("A", &panel->transform());
    GameObject* b = GameObject::create("B", &panel->transform());
    GameObject* c = GameObject::create("C", &hiddenParent->transform());
    for (GameObject* g : {a, b, c}) g->setTag("Slot");
    a->setActive(false);
    hiddenParent->setActive(false);
    EXPECT_EQ(GameObject::findWithTag("Slot"), b);
    // A is off itself and C is off through its parent, which leaves B as the one match.
    EXPECT_THAT(GameObject::findGameObjectsWithTag("Slot"), ElementsAre(b));
    a->setActive(true);
    hiddenParent->setActive(true);
    EXPECT_EQ(GameObject::findWithTag("Slot"), a);
    EXPECT_THAT(GameObject::findGameObjectsWithTag("Slot"), ElementsAre(a, b, c));
    EXPECT_EQ(GameObject::findWithTag("Missing"), nullptr);
    EXPECT_TRUE(GameObject::findGameObjectsWithTag("Missing").empty());
}

TEST_F(CoreTest, FindByNameAndPath) {
    GameObject* crate = GameObject::create("Crate");
    GameObject* body = GameObject::create("Body", &crate->transform());
    GameObject* lid = GameObject::create("Lid", &body->transform());
    GameObject* other = GameObject::create("Other");
    GameObject* otherLid = GameObject::create("Lid", &other->transform());
    struct Case {
        const char* query;
        GameObject* expected;
    };
    // A bare name matches at any depth, and the Lid under Crate is found before the one under
    // Other. In a path, each part must be a direct child of the one before, so "Crate/Lid" finds
    // nothing. A leading slash ties the first part to a root object, which rules out "/Lid".
    const Case cases[] = {
        {"Lid", lid},           {"Crate/Body/Lid", lid}, {"/Crate/Body", body}, {"Other/Lid", otherLid},
        {"Crate/Lid", nullptr}, {"Missing", nullptr},    {"/Lid", nullptr},     {"/Crate", crate},
    };
    for (const Case& c : cases) EXPECT_EQ(GameObject::find(c.query), c.expected) << c.query;

    body->setActive(false);
    // Body is off, which hides the Lid below it, so the same name now leads to the next match.
    EXPECT_EQ(GameObject::find("Lid"), otherLid);
    EXPECT_EQ(GameObject::find("Crate/Body/Lid"), nullptr);
    EXPECT_EQ(crate->transform().find("Body/Lid"), &lid->transform());  // relative search sees all
    // A relative search does not descend on its own: Lid is a grandchild of Crate and needs the
    // path "Body/Lid".
    EXPECT_EQ(crate->transform().find("Lid"), nullptr);
}

TEST_F(CoreTest, ChildrenByIndex) {
    GameObject* grid = GameObject::create("Grid");
    std::vector<GameObject*> cells;
    for (const char* name : {"C0", "C1", "C2"}) cells.push_back(GameObject::create(name, &grid->transform()));
    engine::Transform& t = grid->transform();
    ASSERT_EQ(t.childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.getChild(i)->gameObject(), cells[static_cast<size_t>(i)]);
    // An index outside 0 to childCount() - 1 gives nullptr on either side, so callers can probe
    // without checking the range first.
    EXPECT_EQ(t.getChild(-1), nullptr);
    EXPECT_EQ(t.getChild(3), nullptr);
    engine::Scene* scene = engine::SceneManager::activeScene();
    // The cells are children of Grid and do not count as roots, so index 1 is already past the
    // end.
    EXPECT_EQ(scene->root(0), grid);
    EXPECT_EQ(scene->root(1), nullptr);
    EXPECT_EQ(scene->root(-1), nullptr);
}

// Derived counts as a Base in lookups, while Unrelated shares only the engine's own base class
// with them.
struct Base : engine::Behaviour {};
struct Derived : Base {};
struct Unrelated : engine::Behaviour {};

TEST_F(CoreTest, ComponentsByType) {
    GameObject* root = GameObject::create("Root");
    GameObject* mid = GameObject::create("Mid", &root->transform());
    GameObject* leaf = GameObject::create("Leaf", &mid->transform());
    Derived* d = mid->addComponent<Derived>();
    Base* b = mid->addComponent<Base>();
    Base* deep = leaf->addComponent<Base>();
    // A lookup by base type returns the first match in the order of adding, here the Derived one.
    EXPECT_EQ(mid->getComponent<Base>(), d);
    EXPECT_EQ(mid->getComponent<Unrelated>(), nullptr);
    EXPECT_THAT(mid->getComponents<Base>(), ElementsAre(d, b));
    EXPECT_EQ(d->getComponent<Base>(), d);
    EXPECT_EQ(leaf->getComponentInParent<Derived>(), d);
    EXPECT_EQ(root->getComponentInChildren<Base>(), d);
    EXPECT_THAT(root->getComponentsInChildren<Base>(), ElementsAre(d, b, deep));
    mid->setActive(false);
    // Switching Mid off hides its own components and the one on Leaf below it. Passing true brings
    // them back into the search.
    EXPECT_EQ(root->getComponentInChildren<Base>(), nullptr);
    EXPECT_EQ(root->getComponentInChildren<Base>(true), d);
    EXPECT_EQ(GameObject::findObjectOfType<Base>(), nullptr);
    EXPECT_THAT(GameObject::findObjectsOfType<Base>(true), ElementsAre(d, b, deep));
    // The name comes without the namespaces that enclose the type.
    EXPECT_EQ(d->typeName(), "Derived");
}

// An interface that components implement beside their component base, so that its pointer is not
// the component's own address.
struct Hittable {
    virtual ~Hittable() = default;
    int hits = 0;
};
// Hittable is the second base, so converting a Target to it shifts the pointer. A lookup that
// handed out the component's plain address would be wrong.
struct Target : engine::Behaviour, Hittable {};
struct MovingTarget : Target {};

TEST_F(CoreTest, ComponentLookupsAnswerTheSameWhenAskedAgain) {
    GameObject* g = GameObject::create("G");
    Unrelated* u = g->addComponent<Unrelated>();
    MovingTarget* m = g->addComponent<MovingTarget>();
    Target* t = g->addComponent<Target>();
    Derived* d = g->addComponent<Derived>();
    // The first round works each answer out, the second one reuses it: both must agree.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(g->getComponent<Unrelated>(), u);
        // MovingTarget was added before Target and is a Target too, so it answers for both types.
        EXPECT_EQ(g->getComponent<Target>(), m);
        EXPECT_EQ(g->getComponent<MovingTarget>(), m);
        EXPECT_EQ(g->getComponent<Hittable>(), static_cast<Hittable*>(m));
        EXPECT_THAT(g->getComponents<Hittable>(),
                    ElementsAre(static_cast<Hittable*>(m), static_cast<Hittable*>(t)));
        EXPECT_THAT(g->getComponents<Base>(), ElementsAre(d));
        EXPECT_THAT(g->getComponents<engine::Behaviour>(), ElementsAre(u, m, t, d));
        // Writes through the pointer found in each round. Both rounds must reach the same object,
        // which is why m ends with 2 hits and t with none.
        g->getComponent<Hittable>()->hits++;
    }
    EXPECT_EQ(m->hits, 2);
    EXPECT_EQ(t->hits, 0);
    // A destroyed component is passed over, also for the answers already known.
    GameObject::destroy(m);
    // The destroy is only queued, so the frame has to end before the lookups move on to t.
    step();
    EXPECT_EQ(g->getComponent<Hittable>(), static_cast<Hittable*>(t));
    EXPECT_EQ(g->getComponent<MovingTarget>(), nullptr);
}

}  // namespace
}  // namespace coretest
