/*
 * Plays a player with four tools and checks switching between them, what a swing hits, its
 * cooldown and the deaths of animals. Switches, hits and kills are recorded by handlers as short
 * entries, and the tests compare those lists in order. A switch takes time, so a test that needs a
 * weapon marks it as owned, calls switchToSlot and runs frames past switchSeconds before it calls
 * fire.
 */
#include <cmath>
#include <string>

#include "PackagesFixture.h"
#include "platform/packages/character/Animal.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponHit.h"
#include "platform/packages/character/WeaponManager.h"
#include "platform/physics/Collider.h"

namespace packagestest {
namespace {

using engine::Animal;
using engine::GameObject;
using engine::Weapon;
using engine::WeaponHit;
using engine::WeaponManager;
using ::testing::ElementsAre;

// A player with a weapon manager and the four tools in their slots, none owned yet.
class WeaponTest : public PackagesTest {
protected:
    void SetUp() override {
        player = GameObject::create("Player");
        engine::addCapsuleCollider(player, 0.4f, 1.8f);  // the player's own body, never hit
        manager = player->addComponent<WeaponManager>();
        // Slots between these stay empty, which the tests use: slot 3 has no weapon.
        for (auto [name, slot] : {std::pair{"Knife", 1}, {"Bow", 8}, {"Axe", 15}, {"PickAxe", 16}}) {
            Weapon* w = GameObject::create(name, &player->transform())->addComponent<Weapon>();
            manager->setSlot(slot, w);
        }
        manager->onSwitch.add([this](WeaponManager&, int slot) { switches.push_back(slot); });
        // Hit and kill handlers are registered statically, not on this manager, and they capture
        // the fixture. Their ids are kept so that TearDown can remove them before the fixture is
        // gone.
        hitHandler = WeaponHit::handlers().add(
            [this](const WeaponHit& hit) { hits.push_back(hit.target->tag() + "/" + hit.weaponName); });
        // The weapon is null for a kill made without one, recorded as "hands".
        killHandler = Animal::killHandlers().add([this](Animal& a, Weapon* w) {
            kills.push_back(a.name() + "/" + (w ? w->name() : std::string("hands")));
        });
        step();
    }
    void TearDown() override {
        WeaponHit::handlers().remove(hitHandler);
        Animal::killHandlers().remove(killHandler);
    }
    std::vector<std::string> activeWeapons() const {
        std::vector<std::string> out;
        for (Weapon* w : manager->weapons())
            if (w->gameObject()->activeSelf()) out.push_back(w->name());
        return out;
    }
    // A solid target `distance` ahead of the player.
    engine::Collider* target(const char* name, const char* tag, float distance) {
        GameObject* g = GameObject::create(name);
        g->setTag(tag);
        g->transform().setPosition({0, 0, distance});
        // The box is 1 deep, so its near face is half a unit closer than `distance`.
        return engine::addBoxCollider(g, {1, 1, 1});
    }

    GameObject* player = nullptr;
    WeaponManager* manager = nullptr;
    std::vector<int> switches;
    std::vector<std::string> hits, kills;
    int hitHandler = 0, killHandler = 0;
};

TEST_F(WeaponTest, OnlyOwnedWeaponsCanBeTakenOutAndOnlyOneIsInHand) {
    EXPECT_THAT(activeWeapons(), ::testing::IsEmpty());
    // A refused switch returns false, reaches no handler and leaves the slot as it was.
    EXPECT_FALSE(manager->switchToSlot(15));
    EXPECT_THAT(switches, ::testing::IsEmpty());
    EXPECT_EQ(manager->currentSlot(), 0);

    manager->findWeapon("Axe")->haveWeapon = true;
    manager->findWeapon("Knife")->haveWeapon = true;
    ASSERT_TRUE(manager->switchToSlot(15));
    EXPECT_TRUE(manager->isSwitching());
    // Until the switch ends there is no weapon in hand, neither the old one nor the new.
    EXPECT_EQ(manager->currentWeapon(), nullptr);
    // The extra 0.1 s is one more frame, to be past the end of the switch and not right on it.
    runSeconds(manager->switchSeconds + 0.1);
    EXPECT_THAT(activeWeapons(), ElementsAre("Axe"));
    EXPECT_EQ(manager->currentWeapon()->name(), "Axe");

    ASSERT_TRUE(manager->switchToSlot(1));
    EXPECT_THAT(activeWeapons(), ::testing::IsEmpty());  // the axe goes away at once
    runSeconds(manager->switchSeconds + 0.1);
    EXPECT_THAT(activeWeapons(), ElementsAre("Knife"));
    EXPECT_THAT(switches, ElementsAre(15, 1));
}

TEST_F(WeaponTest, TheLastSwitchWinsAndBareHandsAreAlwaysThere) {
    for (Weapon* w : manager->weapons()) w->haveWeapon = true;
    manager->switchToSlot(8);
    step();
    // Comes a frame after the switch to the bow began and replaces it, so the bow is never taken
    // out.
    manager->switchToSlot(16);
    runSeconds(manager->switchSeconds + 0.1);
    EXPECT_THAT(activeWeapons(), ElementsAre("PickAxe"));

    EXPECT_TRUE(manager->switchToSlot(0));
    runSeconds(manager->switchSeconds + 0.1);
    EXPECT_THAT(activeWeapons(), ::testing::IsEmpty());
    EXPECT_EQ(manager->currentWeapon(), nullptr);

    // Slots run from 0, the bare hands, to 16; a number on either side is refused.
    EXPECT_FALSE(manager->switchToSlot(-1));
    EXPECT_FALSE(manager->switchToSlot(17));
    EXPECT_TRUE(manager->switchToSlot(3));  // an empty slot is bare hands
    runSeconds(manager->switchSeconds + 0.1);
    EXPECT_EQ(manager->currentWeapon(), nullptr);
    // The overtaken switch to 8 is reported too, since handlers hear of a switch when it is
    // accepted; the refused -1 and 17 are missing.
    EXPECT_THAT(switches, ElementsAre(8, 16, 0, 3));
}

TEST_F(WeaponTest, AFlagClearedAfterTheSwitchStartedKeepsTheWeaponAway) {
    Weapon* axe = manager->findWeapon("Axe");
    axe->haveWeapon = true;
    manager->switchToSlot(15);
    // Ownership counts again when the switch ends, not only when it is asked for.
    axe->haveWeapon = false;
    runSeconds(manager->switchSeconds + 0.1);
    EXPECT_THAT(activeWeapons(), ::testing::IsEmpty());
}

TEST_F(WeaponTest, FireHitsTheNearestTargetAheadWithTheWeaponInHand) {
    // The near faces are at 2.3 for the stone and 1.8 for the tree. The one behind is nearer than
    // both, at 1, but lies the wrong way. The farthest is created first, so the order of creation
    // cannot give the right answer by chance.
    target("Far", "Stone", 2.8f);
    target("Tree", "Wood", 2.3f);
    target("Behind", "Wood", -1.5f);
    manager->findWeapon("Axe")->haveWeapon = true;

    EXPECT_FALSE(manager->fire());  // bare hands reach less far
    manager->switchToSlot(15);
    EXPECT_FALSE(manager->fire());  // still switching
    runSeconds(manager->switchSeconds + 0.1);
    EXPECT_TRUE(manager->fire());
    EXPECT_THAT(hits, ElementsAre("Wood/Axe"));

    // With the tree inactive the same swing goes on to the stone behind it, which shows that the
    // stone was within reach all along.
    GameObject::find("Tree")->setActive(false);
    EXPECT_TRUE(manager->fire());
    EXPECT_THAT(hits, ElementsAre("Wood/Axe", "Stone/Axe"));
}

TEST_F(WeaponTest, AThirdPersonCameraBehindThePlayerReachesAsFarAsTheEyes) {
    target("Tree", "Wood", 2.3f);
    manager->findWeapon("Axe")->haveWeapon = true;
    manager->switchToSlot(15);
    runSeconds(manager->switchSeconds + 0.1);
    GameObject* camera = GameObject::create("Camera");
    auto* rig = camera->addComponent<engine::CameraRig>();
    rig->target = player;
    rig->eyeHeight = 0;  // level with the target's middle
    manager->aim = camera;
    // In third person the camera is up to 1.5 behind the eyes, so the tree's near face is up to
    // 1.8 + 1.5 = 3.3 from it. The reach must not shrink by that distance.
    for (bool third : {false, true}) {
        SCOPED_TRACE(third ? "third person" : "first person");
        rig->setThirdPerson(third);
        rig->setZoomDistance(1.5f);
        // Called by hand to put the camera in place for the new view at once.
        rig->lateUpdate();
        runSeconds(1);  // past the cooldown
        EXPECT_NE(manager->fire(), nullptr);
    }
    EXPECT_THAT(hits, ElementsAre("Wood/Axe", "Wood/Axe"));
}

// A swing is refused until its cooldown has passed and let through on the frame it has, whatever
// the frame rate: the frames' lengths are not exact in binary and must not add up to just short.
TEST_F(WeaponTest, TheNextSwingComesOnTheFrameTheCooldownEndsAtAnyFrameRate) {
    target("Tree", "Wood", 2.3f);
    Weapon* axe = manager->findWeapon("Axe");
    axe->haveWeapon = true;
    manager->switchToSlot(15);
    runSeconds(manager->switchSeconds + 0.1);

    struct Case {
        int fps;
        float cooldown;
    };
    // Cooldowns such as 0.6 have no exact binary form: as a float, 0.6 * 20 is slightly above 12,
    // and rounding up would give 13 frames. The 1e-3 taken off below keeps it at 12.
    for (const Case c : {Case{20, 0.6f}, Case{20, 0.5f}, Case{24, 0.75f}, Case{30, 0.6f}, Case{50, 1.2f},
                         Case{60, 0.6f}, Case{90, 0.4f}, Case{144, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps, cooldown " + std::to_string(c.cooldown));
        axe->cooldown = c.cooldown;
        const float frame = 1.0f / static_cast<float>(c.fps);
        // Whole frames covering the cooldown, as a player pressing again after it would wait.
        const int frames = static_cast<int>(std::ceil(static_cast<double>(c.cooldown) * c.fps - 1e-3));
        engine.frame(frame);
        ASSERT_TRUE(manager->fire());
        // At 20 fps and 0.6 s this runs 11 of the 12 frames, 0.55 s in all, so the swing after it
        // must still be refused. The single frame that follows completes the cooldown.
        for (int i = 0; i < frames - 1; ++i) engine.frame(frame);
        EXPECT_FALSE(manager->fire()) << "a frame before the cooldown ends";
        engine.frame(frame);
        EXPECT_TRUE(manager->fire()) << "on the frame the cooldown ends";
        // The next case starts from a rested weapon.
        runSeconds(2);
    }
}

TEST_F(WeaponTest, AnimalsDieOnceFromHitsAndReportTheWeaponInHand) {
    Weapon* knife = manager->findWeapon("Knife");
    knife->haveWeapon = true;
    knife->damage = 40;
    manager->switchToSlot(1);
    runSeconds(manager->switchSeconds + 0.1);

    // Kills are reported as "Rabbit", so the animal's name leaves out the "(Clone)" of its object.
    engine::Collider* rabbitBody = target("Rabbit(Clone)", "Animal", 1);
    Animal* rabbit = rabbitBody->gameObject()->addComponent<Animal>();
    // Set before the first frame and the first hit, so health counts down from 100: to 60, to 20,
    // and the third hit kills.
    rabbit->maxHealth = 100;
    manager->fire();
    manager->fire();
    EXPECT_FLOAT_EQ(rabbit->health(), 20);
    EXPECT_THAT(kills, ::testing::IsEmpty());
    manager->fire();
    EXPECT_TRUE(rabbit->isDead());
    manager->fire();  // the body is still there until its corpse time ends
    EXPECT_THAT(kills, ElementsAre("Rabbit/Knife"));
    // The fourth swing still counts as a hit on the body but adds no second kill.
    EXPECT_THAT(hits, ElementsAre("Animal/Knife", "Animal/Knife", "Animal/Knife", "Animal/Knife"));

    runSeconds(rabbit->corpseSeconds + 0.2);
    EXPECT_EQ(GameObject::find("Rabbit(Clone)"), nullptr);
}

TEST_F(WeaponTest, OnlyKillsByThePlayerReachTheKillHandlers) {
    Animal* wolf = GameObject::create("Wolf")->addComponent<Animal>();
    Animal* stag = GameObject::create("Stag")->addComponent<Animal>();
    // False means that the player did not cause the death, so nothing is reported for the wolf.
    wolf->die(false);
    stag->damage(500, true);
    // The stag is already dead from the damage, so this second death adds no entry.
    stag->die(true);
    EXPECT_THAT(kills, ElementsAre("Stag/hands"));
}

}  // namespace
}  // namespace packagestest
