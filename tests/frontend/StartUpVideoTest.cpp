/*
 * Checks how the intro plays and ends, on simulated time. The fixture builds a boat that a
 * WaypointMover carries along x, and a test may put tagged obstacles in its way before run() steps
 * the engine. Touching a stone shows the crash and the fade and stops the boat at once, while the
 * stored mission and the controller's fade follow later, so the contact test looks twice.
 */
#include "frontend/StartUpVideo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/MainMenuController.h"
#include "gameplay/GameController.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/data/PreferenceStore.h"
#include "platform/packages/waypoints/WaypointMover.h"
#include "platform/physics/Collider.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The intro boat sailing along x towards whatever lies 5 units ahead, in slot 2 at mission 0.
// The game controller stays asleep: only its fade and its reload matter here.
class StartUpVideoTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        // The preferences, the audio backend and the slot number are static and outlive a test, so
        // each test first drops what the last one left.
        engine::Prefs::shutdown();
        engine::Audio::setBackend(nullptr);
        MainMenuController::slotvalue = 2;

        GameObject* controllerObject = GameObject::create("GameController");
        // Made inactive before the component is added, so that GameController is never on an
        // active object.
        controllerObject->setActive(false);
        fadeBackground = GameObject::create("Fadebackground");
        fadeBackground->setActive(false);
        controllerObject->addComponent<GameController>()->dialogs().Fadebackground = fadeBackground;

        boat = GameObject::create("Boat");
        auto* source = boat->addComponent<engine::AudioSource>();
        source->setClip(std::make_shared<engine::AudioClip>(engine::AudioClip{"Waves", 20}));
        engine::addBoxCollider(boat, Vector3::one(), true);
        mover = boat->addComponent<engine::WaypointMover>();
        // The waypoint lies well beyond the rock at 5, so a boat that nothing stops sails on past
        // it.
        mover->points = {Vector3{20, 0, 0}};
        mover->speed = 5;
        intro = boat->addComponent<StartUpVideo>();
        intro->particle = GameObject::create("Crash");
        intro->fade = GameObject::create("Fade");
        // Both start hidden, so finding them active later shows that the contact turned them on.
        intro->particle->setActive(false);
        intro->fade->setActive(false);
    }
    void TearDown() override {
        engine::Prefs::shutdown();
        MainMenuController::slotvalue = 0;
    }

    // Boxes one unit wide touch when their centres are one unit apart: with the rock at 5 the boat
    // is then at 4, reached in 4 / 5 = 0.8 s.
    GameObject* obstacle(const std::string& tag, float x = 5) {
        GameObject* o = GameObject::create(tag + " rock");
        o->setTag(tag);
        o->transform().setPosition({x, 0, 0});
        engine::addBoxCollider(o, Vector3::one());
        return o;
    }
    void run(double seconds) {
        // The small slack absorbs rounding in the summed frame times, which could otherwise add
        // one frame too many.
        const double until = engine::Time::time() + seconds - 1e-6;
        while (engine::Time::time() < until) engine.frame(kFrame);
    }

    engine::Engine engine;
    GameObject* boat = nullptr;
    GameObject* fadeBackground = nullptr;
    engine::WaypointMover* mover = nullptr;
    StartUpVideo* intro = nullptr;
};

TEST_F(StartUpVideoTest, TheBoatsSoundStartsHalfASecondIn) {
    run(0.45);
    EXPECT_TRUE(engine::Audio::log()->ofKind(engine::AudioEvent::Kind::Play).empty());
    run(0.1);
    const auto plays = engine::Audio::log()->ofKind(engine::AudioEvent::Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "Waves");
    EXPECT_EQ(plays[0].source, "Boat");
}

struct Contact {
    const char* tag;
    bool endsIntro;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const Contact& c, std::ostream* os) { *os << c.tag; }
};

class StartUpVideoContactTest : public StartUpVideoTest, public ::testing::WithParamInterface<Contact> {};

TEST_P(StartUpVideoContactTest, OnlyAStoneEndsTheIntro) {
    const Contact c = GetParam();
    obstacle(c.tag);
    run(1.2);  // the boat meets the rock 0.8 s in
    EXPECT_EQ(intro->particle->activeSelf(), c.endsIntro);
    EXPECT_EQ(intro->fade->activeSelf(), c.endsIntro);
    EXPECT_EQ(mover->stopped(), c.endsIntro);
    // Only 0.4 s have passed since the contact, too soon for the mission to be stored.
    EXPECT_EQ(engine::Prefs::getInt("Mission2"), 0);
    EXPECT_FALSE(fadeBackground->activeSelf());

    run(2);
    EXPECT_EQ(engine::Prefs::getInt("Mission2"), c.endsIntro ? 1 : 0);
    // Slot 2 is being played, so the key of slot 1 must stay untouched.
    EXPECT_FALSE(engine::Prefs::hasKey("Mission1"));
    EXPECT_EQ(fadeBackground->activeSelf(), c.endsIntro) << "the controller fades out for the reload";
    if (c.endsIntro) {
        // The boat stops near 4, with room for a few frames of 5 / 60 units each; unstopped it
        // would be near 16 after 3.2 s.
        EXPECT_LT(boat->transform().position().x, 4.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, StartUpVideoContactTest,
                         ::testing::Values(Contact{"Wood", false}, Contact{"Stone", true},
                                           Contact{"Untagged", false}),
                         [](const ::testing::TestParamInfo<Contact>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so a
                             // tag with a space would need converting.
                             return std::string(info.param.tag);
                         });

// The second rock stands 0.2 further on, under three frames of sailing. If each contact raised the
// mission by itself, the stored value would be 2.
TEST_F(StartUpVideoTest, StrikingTwoStonesAtOnceRaisesTheMissionOnce) {
    engine::Prefs::setInt("Mission2", 0);
    obstacle("Stone");
    obstacle("Stone", 5.2f);
    run(4);
    EXPECT_EQ(engine::Prefs::getInt("Mission2"), 1);
}

}  // namespace
