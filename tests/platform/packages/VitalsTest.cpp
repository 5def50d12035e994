/*
 * Checks health, hunger, thirst and stamina, each on a scale from 0 to 100. They change by direct
 * calls and, once the component has started, with game time: hunger and thirst rise by themselves,
 * and at the top they drain health. Reaching zero health fires onDeath once and stops further
 * changes. The shown numbers are whole, count hunger and thirst downwards, and are reported
 * through onReadoutChanged as frames run.
 */
#include "PackagesFixture.h"
#include "platform/packages/character/Vitals.h"

namespace packagestest {
namespace {

using engine::GameObject;
using engine::Vital;
using engine::Vitals;

class VitalsTest : public PackagesTest {
protected:
    // The base class is built before this initializer runs, so the engine already exists when the
    // object is created.
    Vitals* vitals = GameObject::create("Player")->addComponent<Vitals>();
};

TEST_F(VitalsTest, RaiseLowerAndHealStayWithinTheirRange) {
    struct Case {
        const char* what;
        void (*change)(Vitals&);
        float health, hunger, thirst;
    };
    // Worked values: 10 - 30 stops at 0, 40 - 15 leaves 25, and 100 - 30 + 50 stops at 100.
    const Case cases[] = {
        {"hunger raised past the top", [](Vitals& v) { v.raiseHunger(150); }, 100, 100, 0},
        {"hunger lowered below sated", [](Vitals& v) { v.setHungerLevel(10), v.raiseHunger(-30); }, 100, 0,
         0},
        {"thirst raised then lowered", [](Vitals& v) { v.raiseThirst(40), v.lowerThirst(15); }, 100, 0, 25},
        {"healing stops at full health", [](Vitals& v) { v.damage(30), v.heal(50); }, 100, 0, 0},
        {"healing by a negative amount does nothing", [](Vitals& v) { v.damage(30), v.heal(-10); }, 70, 0, 0},
        {"negative damage does nothing", [](Vitals& v) { v.damage(-10); }, 100, 0, 0},
        {"restored values are clamped", [](Vitals& v) { v.setHealth(250), v.setThirstLevel(-4); }, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new component for each case, and no frame is run, so hunger and thirst do not drift
        // and the values can be compared directly.
        Vitals* v = GameObject::create("Case")->addComponent<Vitals>();
        c.change(*v);
        EXPECT_FLOAT_EQ(v->health(), c.health);
        EXPECT_FLOAT_EQ(v->hungerLevel(), c.hunger);
        EXPECT_FLOAT_EQ(v->thirstLevel(), c.thirst);
        EXPECT_FALSE(v->isDead());
    }
}

TEST_F(VitalsTest, DeathAtZeroHealthFiresOnceAndFreezesTheVitals) {
    int deaths = 0;
    vitals->onDeath.add([&](Vitals& v) {
        ++deaths;
        EXPECT_TRUE(v.isDead());
    });
    vitals->raiseHunger(30);
    vitals->damage(60);
    EXPECT_EQ(deaths, 0);
    vitals->damage(60);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(vitals->health(), 0);

    // None of these calls, nor the two seconds of frames after them, may change a dead player:
    // hunger stays at the 30 set before death and thirst at 0.
    vitals->damage(10);
    vitals->setHealth(0);
    vitals->heal(50);
    vitals->raiseHunger(-30);
    vitals->setThirstLevel(50);
    step(20);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(vitals->health(), 0);
    EXPECT_FLOAT_EQ(vitals->hungerLevel(), 30);
    EXPECT_FLOAT_EQ(vitals->thirstLevel(), 0);
}

TEST_F(VitalsTest, RestoringAHealthOfZeroKills) {
    int deaths = 0;
    vitals->onDeath.add([&](Vitals&) { ++deaths; });
    // Death is fired from the setter itself, without waiting for a frame, so restoring a state
    // with zero health also runs the hooks.
    vitals->setHealth(0);
    EXPECT_TRUE(vitals->isDead());
    EXPECT_EQ(deaths, 1);
}

TEST_F(VitalsTest, HungerAndThirstRiseWithGameTimeOnly) {
    step();  // the first frame starts the component
    float hunger = vitals->hungerLevel(), thirst = vitals->thirstLevel();
    step(600);  // a minute
    EXPECT_NEAR(vitals->hungerLevel() - hunger, 60 * vitals->hungerPerSecond, 1e-3);
    EXPECT_NEAR(vitals->thirstLevel() - thirst, 60 * vitals->thirstPerSecond, 1e-3);
    EXPECT_GT(vitals->thirstPerSecond, vitals->hungerPerSecond);

    // With the time scale at 0 the frames still run but no game time passes. It is put back to 1
    // because it is static state.
    engine::Time::setTimeScale(0);
    hunger = vitals->hungerLevel();
    thirst = vitals->thirstLevel();
    step(600);
    engine::Time::setTimeScale(1);
    EXPECT_FLOAT_EQ(vitals->hungerLevel(), hunger);
    EXPECT_FLOAT_EQ(vitals->thirstLevel(), thirst);
}

TEST_F(VitalsTest, StarvingCostsHealthUntilDeath) {
    step();
    vitals->setHungerLevel(100);
    // Ten frames make one second, hence one second's worth of starving damage.
    step(10);
    EXPECT_NEAR(vitals->health(), 100 - vitals->starvingDamagePerSecond * 1.0f, 1e-3);
    // Thirst has risen only slightly by now, so health holds still once hunger is off the top.
    vitals->setHungerLevel(0);
    float health = vitals->health();
    step(10);
    EXPECT_FLOAT_EQ(vitals->health(), health);

    vitals->setThirstLevel(100);
    // Time enough to lose 100 health at the starving rate, plus one second to spare.
    runSeconds(100 / vitals->starvingDamagePerSecond + 1);
    EXPECT_TRUE(vitals->isDead());
}

TEST_F(VitalsTest, StaminaIsCheckedReducedAndRegainedAfterARest) {
    step();
    EXPECT_TRUE(vitals->hasStamina());
    // About 0.1 is left: enough for the check without an amount, too little for 0.5.
    vitals->reduceStamina(99.9f);
    EXPECT_TRUE(vitals->hasStamina());
    EXPECT_FALSE(vitals->hasStamina(0.5f));
    vitals->reduceStamina(5);
    EXPECT_FLOAT_EQ(vitals->stamina(), 0);
    EXPECT_FALSE(vitals->hasStamina());
    vitals->reduceStamina(5);
    EXPECT_FLOAT_EQ(vitals->stamina(), 0);

    // Stops 0.2 seconds short of the rest period, when nothing may have come back yet; the next
    // run ends a second beyond it.
    runSeconds(vitals->staminaRestSeconds - 0.2);
    EXPECT_FLOAT_EQ(vitals->stamina(), 0);
    runSeconds(1.2);
    EXPECT_GT(vitals->stamina(), 0);
    EXPECT_FLOAT_EQ(vitals->staminaFraction(), vitals->stamina() / Vitals::kMax);
}

TEST_F(VitalsTest, ReadoutsReportChangesOfTheShownNumberAfterTheStartHooks) {
    std::vector<std::pair<Vital, int>> shown;
    // Start hooks run in the first frame, before the first readouts, so the restored 57.2 is
    // reported and not the initial 100. A hunger level of 40 is shown as 100 - 40 = 60.
    vitals->onStarted.add([](Vitals& v) { v.setHealth(57.2f), v.setHungerLevel(40); });
    vitals->onReadoutChanged.add(
        [&](Vitals& v, Vital which) { shown.emplace_back(which, v.readout(which)); });
    // Without the passive rise, just the changes made by this test can alter a readout.
    vitals->hungerPerSecond = 0;
    vitals->thirstPerSecond = 0;
    step();
    EXPECT_THAT(shown, ::testing::ElementsAre(std::pair{Vital::Health, 57}, std::pair{Vital::Hunger, 60},
                                              std::pair{Vital::Thirst, 100}, std::pair{Vital::Stamina, 100}));
    shown.clear();
    vitals->heal(0.2f);  // 57.4 still shows 57
    step();
    EXPECT_THAT(shown, ::testing::IsEmpty());
    // Health is now about 57.6 and rounds to 58, so the number shown changes. Hunger falls from 40
    // to 30 and shows 70. Three frames still give one report for each.
    vitals->heal(0.2f);
    vitals->lowerHunger(10);
    step(3);
    EXPECT_THAT(shown, ::testing::ElementsAre(std::pair{Vital::Health, 58}, std::pair{Vital::Hunger, 70}));
}

}  // namespace
}  // namespace packagestest
