/*
 * Tests the link between a player's Vitals and the current slot's stored health, hunger and
 * thirst. Prefs holds hunger and thirst as what is left, 100 minus the level, so they are inverted
 * on the way in and on the way out. Start restores the stored values, later changes write them
 * back in the frame that follows, and death stores full vitals and calls the reload callback. A
 * frame must run after makePlayer before the restored values can be read.
 */
#include "persistence/VitalsHooks.h"

#include <gtest/gtest.h>

#include <optional>

#include "persistence/SlotFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/data/PreferenceStore.h"

namespace {

using engine::Prefs;
using engine::Vital;
using engine::Vitals;

// A player character whose vitals stay put unless a test changes them.
class VitalsHooksTest : public SlotFixture {
protected:
    // Hooks are bound while the object is inactive, so they are in place before Vitals starts and
    // restores. The zero rates keep hunger and thirst from drifting between frames, which lets the
    // tests compare exact numbers. The callback captures the fixture to count reloads.
    Vitals* makePlayer() {
        auto* player = engine::GameObject::create("Player");
        player->setActive(false);
        Vitals* v = player->addComponent<Vitals>();
        v->hungerPerSecond = v->thirstPerSecond = 0;
        bindVitalsHooks(*v, [this] { ++reloads; });
        player->setActive(true);
        return v;
    }

    engine::Engine engine;
    int reloads = 0;
};

// Zero, negative and absent stored values all restore as full vitals. A stored 40, 70, 20 gives
// health 40, hunger level 100 - 70 = 30 and thirst level 100 - 20 = 80.
TEST_F(VitalsHooksTest, StartRestoresWhatTheSlotHolds) {
    const struct {
        std::optional<float> health, hunger, thirst;  // stored values; none = absent
        float expectHealth, expectHunger, expectThirst;
    } cases[] = {
        {{}, {}, {}, 100, 0, 0},  {40, 70, 20, 40, 30, 80},   {0, 0, 0, 100, 0, 0},
        {-5, -1, -30, 100, 0, 0}, {100, 100, 100, 100, 0, 0}, {{}, 45, {}, 100, 55, 0},
    };
    for (const auto& c : cases) {
        Prefs::deleteAll();
        if (c.health) Prefs::setFloat("Health1", *c.health);
        if (c.hunger) Prefs::setFloat("Hunger1", *c.hunger);
        if (c.thirst) Prefs::setFloat("Thirst1", *c.thirst);
        // Decoys: reading from the wrong slot would show up as health 10 and levels of 90.
        Prefs::setFloat("Health2", 10);
        Prefs::setFloat("Hunger2", 10);
        Prefs::setFloat("Thirst2", 10);
        Vitals* v = makePlayer();
        engine.frame(1 / 60.0f);
        // The -99 in the trace stands for an absent key.
        SCOPED_TRACE(testing::Message() << "stored " << c.health.value_or(-99) << ", "
                                        << c.hunger.value_or(-99) << ", " << c.thirst.value_or(-99));
        EXPECT_FLOAT_EQ(v->health(), c.expectHealth);
        EXPECT_FLOAT_EQ(v->hungerLevel(), c.expectHunger);
        EXPECT_FLOAT_EQ(v->thirstLevel(), c.expectThirst);
        // Removed at once, so that this player cannot write its vitals into the next case's keys.
        engine::GameObject::destroyImmediate(v->gameObject());
    }
}

TEST_F(VitalsHooksTest, ReadoutChangesStoreHealthAndOneHundredMinusTheLevels) {
    Vitals* v = makePlayer();
    engine.frame(1 / 60.0f);
    // The first frame already stores the starting values: levels of 0 appear as 100.
    EXPECT_FLOAT_EQ(Prefs::getFloat("Health1"), 100);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Hunger1"), 100);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Thirst1"), 100);

    v->damage(35.5f);
    v->setHungerLevel(25);
    v->setThirstLevel(60.25f);
    engine.frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Health1"), 64.5f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Hunger1"), 75);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Thirst1"), 39.75f);
    EXPECT_FALSE(Prefs::hasKey("Health2"));
    EXPECT_EQ(reloads, 0);
}

TEST_F(VitalsHooksTest, StoredValuesComeBackOnTheNextStart) {
    Vitals* v = makePlayer();
    engine.frame(1 / 60.0f);
    v->damage(30);
    v->setHungerLevel(45);
    v->setThirstLevel(10);
    engine.frame(1 / 60.0f);
    engine::GameObject::destroyImmediate(v->gameObject());

    // Hunger level 45 was stored as 55 and comes back as 100 - 55 = 45, so both directions must
    // use the same inversion.
    Vitals* again = makePlayer();
    engine.frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(again->health(), 70);
    EXPECT_FLOAT_EQ(again->hungerLevel(), 45);
    EXPECT_FLOAT_EQ(again->thirstLevel(), 10);
}

TEST_F(VitalsHooksTest, DeathStoresFullVitalsAndReloadsOnce) {
    Vitals* v = makePlayer();
    engine.frame(1 / 60.0f);
    v->setHungerLevel(80);
    v->setThirstLevel(90);
    engine.frame(1 / 60.0f);
    ASSERT_FLOAT_EQ(Prefs::getFloat("Hunger1"), 20);

    v->damage(150);
    // More frames than the death needs, to show that a dead player does not ask for another
    // reload.
    engine.runFrames(5);

    EXPECT_EQ(reloads, 1);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Health1"), 100);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Hunger1"), 100);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Thirst1"), 100);
}

TEST_F(VitalsHooksTest, StarvingToDeathStoresFullVitalsAlthoughTheReadoutsMoveThatFrame) {
    Vitals* v = makePlayer();
    engine.frame(1 / 60.0f);
    // At 60 per second a frame of 1/60 s adds 1, taking hunger from 99 to 100, with health so low
    // that starvation kills at once. Hunger changes close to the moment of death, and its store
    // must not replace the full value.
    v->hungerPerSecond = 60;
    v->setHungerLevel(99);
    v->setHealth(0.001f);
    engine.runFrames(3);

    ASSERT_TRUE(v->isDead());
    EXPECT_EQ(reloads, 1);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Health1"), 100);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Hunger1"), 100);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Thirst1"), 100);
}

TEST_F(VitalsHooksTest, HooksFollowTheCurrentSlot) {
    // Set before the player exists, because the restore on start already uses the current slot.
    MainMenuController::slotvalue = 2;
    Prefs::setFloat("Health2", 33);
    Prefs::setFloat("Health1", 90);
    Vitals* v = makePlayer();
    engine.frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(v->health(), 33);
    v->setHungerLevel(50);
    engine.frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(Prefs::getFloat("Hunger2"), 50);
    EXPECT_FALSE(Prefs::hasKey("Hunger1"));
    EXPECT_FLOAT_EQ(Prefs::getFloat("Health1"), 90);
}

}  // namespace
