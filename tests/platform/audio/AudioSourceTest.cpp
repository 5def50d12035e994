/*
 * Drives an AudioSource and checks what it passes to the audio backend, mostly through the event
 * log of the headless one. A source starts, updates and stops voices, while the backend ends a
 * non-looping clip once its length in real time has passed, so the tests advance frames to reach
 * that point. SetUp installs a new headless backend with an empty log before the source is
 * created. Tests that count events clear the log first if their preparation may have added some.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {

using engine::Audio;
using engine::AudioClip;
using engine::AudioEvent;
using engine::AudioSource;
using engine::GameObject;
using Kind = AudioEvent::Kind;

std::shared_ptr<AudioClip> clip(std::string name, float length) {
    return std::make_shared<AudioClip>(AudioClip{std::move(name), length});
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Passing null brings in a new headless backend, so events and voices of an earlier test
        // are gone.
        Audio::setBackend(nullptr);
        object = GameObject::create("Speaker");
        source = object->addComponent<AudioSource>();
    }
    // Works only while the headless backend is installed; with another one Audio::log() is null.
    engine::AudioLog& log() { return *Audio::log(); }
    // Runs frames of 0.1 s real time until `seconds` have passed.
    void runFor(double seconds) {
        // The tolerance absorbs rounding in the sum: ten additions of 0.1 give slightly less than
        // 1, which would otherwise cost an extra frame.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) engine.frame(0.1f);
    }

    engine::Engine engine;
    GameObject* object = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> music = clip("Music", 3);
    std::shared_ptr<AudioClip> click = clip("Click", 0.2f);
};

TEST_F(AudioSourceTest, PlayRecordsClipSourceVolumeAndLoopAndStopRecordsTheStop) {
    source->setClip(music);
    source->setVolume(0.7f);
    source->setLoop(true);
    source->play();
    ASSERT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());

    ASSERT_EQ(log().events().size(), 2u);
    const AudioEvent& play = log().events()[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.clip, "Music");
    EXPECT_EQ(play.source, "Speaker");
    EXPECT_FLOAT_EQ(play.volume, 0.7f);
    EXPECT_TRUE(play.loop);
    EXPECT_EQ(log().events()[1].kind, Kind::Stop);
    EXPECT_EQ(log().events()[1].clip, "Music");

    log().clear();
    EXPECT_TRUE(log().events().empty());
}

TEST_F(AudioSourceTest, AClipEndsAfterItsLengthOfRealTimeUnlessItLoops) {
    // With game time frozen, the clip can only end if its length is measured in real time.
    engine::Time::setTimeScale(0);
    source->setClip(music);
    source->play();
    runFor(2.9);
    EXPECT_TRUE(source->isPlaying());
    // 2.9 + 0.2 = 3.1 s, just past the 3 s clip.
    runFor(0.2);
    EXPECT_FALSE(source->isPlaying());
    source->stop();
    EXPECT_TRUE(log().ofKind(Kind::Stop).empty()) << "a clip that ended by itself is not stopped again";

    source->setLoop(true);
    source->play();
    // More than three rounds of the clip, so an end after any single round would be noticed.
    runFor(10);
    EXPECT_TRUE(source->isPlaying());
    auto* headless = dynamic_cast<engine::HeadlessAudioBackend*>(&Audio::backend());
    // The first playback has ended, so only the looping voice may remain.
    EXPECT_EQ(headless->playingVoices(), 1);
}

TEST_F(AudioSourceTest, LoopSwitchedOffWhilePlayingEndsAfterTheCurrentRound) {
    source->setClip(music);
    source->setLoop(true);
    source->play();
    runFor(4);  // one second into the second round
    source->setLoop(false);
    ASSERT_EQ(log().ofKind(Kind::Update).size(), 1u);
    EXPECT_FALSE(log().ofKind(Kind::Update)[0].loop);
    // The second round ends at 6 s: at 4 + 1.9 = 5.9 s the clip still plays, and at 6.1 s it has
    // stopped.
    runFor(1.9);
    EXPECT_TRUE(source->isPlaying());
    runFor(0.2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipWithoutInterruptingIt) {
    source->setClip(music);
    source->setVolume(0.5f);
    source->play();
    source->playOneShot(click, 0.5f);
    // The product is what gets clamped: 0.5 * 4 = 2 becomes 1. Clamping the 4 beforehand would
    // give 0.5.
    source->playOneShot(click, 4);

    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip(), music);
    EXPECT_TRUE(log().ofKind(Kind::Stop).empty());
    auto shots = log().ofKind(Kind::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "Click");
    EXPECT_EQ(shots[0].source, "Speaker");
    EXPECT_FLOAT_EQ(shots[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(shots[1].volume, 1.0f) << "volume is clamped to 0..1";
}

TEST_F(AudioSourceTest, PlayingAgainRestartsTheClip) {
    source->setClip(music);
    source->play();
    runFor(2);
    source->play();
    // Four seconds since the first play exceed the 3 s clip, so it still sounds only because the
    // second play started from the beginning.
    runFor(2);
    EXPECT_TRUE(source->isPlaying());
    ASSERT_EQ(log().events().size(), 3u);
    // A restart is recorded as a stop of the old voice followed by a new play.
    EXPECT_EQ(log().events()[1].kind, Kind::Stop);
    EXPECT_EQ(log().events()[2].kind, Kind::Play);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachAPlayingClipOnly) {
    source->setVolume(0.3f);  // idle: nothing to update
    source->setClip(music);
    source->play();
    source->setVolume(0.8f);
    source->setMute(true);
    source->playOneShot(click);
    // Unmuting brings back 0.8, so muting must leave the set volume untouched and affect only what
    // is sent.
    source->setMute(false);

    auto updates = log().ofKind(Kind::Update);
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_FLOAT_EQ(updates[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(updates[1].volume, 0.0f);
    EXPECT_FLOAT_EQ(updates[2].volume, 0.8f);
    EXPECT_FLOAT_EQ(log().ofKind(Kind::OneShot).at(0).volume, 0.0f) << "a muted source's one-shot is silent";
    EXPECT_TRUE(source->isPlaying()) << "muting does not stop the clip";

    source->setVolume(-2);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOneThatPlays) {
    source->setClip(music);
    source->play();
    // Setting the clip it already has does not interrupt playback; only a different clip does.
    source->setClip(music);
    EXPECT_TRUE(source->isPlaying());
    source->setClip(click);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log().ofKind(Kind::Stop).size(), 1u);
}

TEST_F(AudioSourceTest, RefusesToPlayWhenInactiveDisabledOrWithoutAClip) {
    struct Case {
        const char* name;
        std::function<void(AudioSource&, GameObject&)> prepare;
    };
    const Case cases[] = {
        {"disabled", [](AudioSource& s, GameObject&) { s.setEnabled(false); }},
        {"inactive object", [](AudioSource&, GameObject& g) { g.setActive(false); }},
        {"no clip", [](AudioSource& s, GameObject&) { s.setClip(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = GameObject::create(std::string("Refusing ") + c.name);
        auto* s = g->addComponent<AudioSource>();
        s->setClip(music);
        c.prepare(*s, *g);
        // Cleared after the preparation, so that just the two refused calls are counted.
        log().clear();
        engine::LogCapture lines;
        s->play();
        // A one-shot brings its own clip, so the case without a clip has to pass null here to be
        // refused as well.
        s->playOneShot(c.name == std::string("no clip") ? nullptr : click);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_TRUE(log().events().empty());
        // One log line for each refused call, and the next check wants the object's name in them.
        EXPECT_EQ(lines.lines().size(), 2u);
        EXPECT_TRUE(lines.contains(g->name()));
    }
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsTheClip) {
    const std::function<void(AudioSource&)> ends[] = {
        [](AudioSource& s) { s.setEnabled(false); },
        [](AudioSource& s) { s.gameObject()->setActive(false); },
        [](AudioSource& s) { GameObject::destroy(s.gameObject()); },
    };
    for (const auto& end : ends) {
        GameObject* g = GameObject::create("Ending");
        auto* s = g->addComponent<AudioSource>();
        s->setClip(music);
        // A looping clip cannot finish by itself, so the one Stop must come from the ending under
        // test.
        s->setLoop(true);
        s->play();
        log().clear();
        end(*s);
        // Gives the destroy case a frame to take effect before the stops are counted.
        engine.frame(0.1f);
        EXPECT_EQ(log().ofKind(Kind::Stop).size(), 1u);
    }
    EXPECT_EQ(dynamic_cast<engine::HeadlessAudioBackend&>(Audio::backend()).playingVoices(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipEachTimeTheSourceIsEnabled) {
    source->setClip(music);
    // The source is already enabled, so setting the flag starts nothing; it acts at the next
    // enable.
    source->setPlayOnAwake(true);
    source->setEnabled(false);
    EXPECT_TRUE(log().events().empty());
    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying());

    GameObject* built = GameObject::create("Ambient");
    // Built inactive so that clip and flag are set before the first enable, which then plays at
    // once.
    built->setActive(false);
    auto* ambient = built->addComponent<AudioSource>();
    ambient->setClip(music);
    ambient->setPlayOnAwake(true);
    built->setActive(true);
    EXPECT_TRUE(ambient->isPlaying());
    EXPECT_EQ(log().ofKind(Kind::Play).size(), 2u);
}

// A backend without a log that counts stops. Its voice ids come from Audio::newVoiceId, so a
// source can stop the voice it was given.
class Silent : public engine::AudioBackend {
public:
    engine::VoiceId startVoice(const engine::Voice&) override { return Audio::newVoiceId(); }
    void updateVoice(engine::VoiceId, float, bool) override {}
    void stopVoice(engine::VoiceId) override { ++stops; }
    void playOneShot(const engine::Voice&) override {}
    int stops = 0;
};

TEST_F(AudioSourceTest, SourcesPlayThroughWhicheverBackendIsInstalled) {
    // setBackend hands the replaced backend to the caller, which keeps it alive here until the
    // test ends.
    auto previous = Audio::setBackend(std::make_unique<Silent>());
    ASSERT_NE(dynamic_cast<engine::HeadlessAudioBackend*>(previous.get()), nullptr);
    EXPECT_EQ(Audio::log(), nullptr);
    source->setClip(music);
    source->play();
    source->stop();
    EXPECT_EQ(dynamic_cast<Silent&>(Audio::backend()).stops, 1);

    Audio::setBackend(nullptr);
    ASSERT_NE(Audio::log(), nullptr);
    // The log starts empty, so null installs a new headless backend and does not revive the
    // earlier one.
    EXPECT_TRUE(Audio::log()->events().empty());
}

}  // namespace
