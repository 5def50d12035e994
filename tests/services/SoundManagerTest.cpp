/*
 * Tests the sound manager against an audio log instead of a device. A manager finds its source
 * when it is added to an object and becomes the instance when it starts, on the first frame; a
 * later one takes over without destroying the earlier. Music calls go through the instance's
 * source but use the caller's clip, while short sounds are one-shots that leave the music alone.
 * Tests build managers with a helper, step frames where an instance is needed, then read the
 * source state and the logged events.
 */
#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

using engine::Audio;
using engine::AudioClip;
using engine::AudioEvent;
using engine::AudioSource;
using engine::GameObject;
using Kind = AudioEvent::Kind;

// The length defaults to one second for effects; music passes 60 so that it cannot run out within
// the few frames a test steps.
std::shared_ptr<AudioClip> clip(const std::string& name, float length = 1) {
    return std::make_shared<AudioClip>(AudioClip{name, length});
}

// A manager on its own object with its audio source, every clip named after the manager.
SoundManager* makeManager(const std::string& name) {
    GameObject* object = GameObject::create(name);
    // The source has to be there before the manager, which looks for it as soon as it is added; a
    // manager without one logs its object's name at that point.
    object->addComponent<AudioSource>();
    auto* m = object->addComponent<SoundManager>();
    m->first_gameplay_sound = clip(name + " music", 60);
    m->second_gameplay_sound = clip(name + " second music", 60);
    m->PickupItemSound = clip(name + " pickup");
    m->Spinerroataion = clip(name + " spinner");
    m->button_sound_clip = clip(name + " click");
    m->EatingSound = clip(name + " eating");
    m->DrinkingSound = clip(name + " drinking");
    m->SparkSound = clip(name + " spark");
    return m;
}

class SoundManagerTest : public ::testing::Test {
protected:
    // Runs after the engine member is built and before each test body, so log() has a log to
    // return when the test reads it.
    void SetUp() override { Audio::setBackend(nullptr); }
    engine::AudioLog& log() { return *Audio::log(); }

    engine::Engine engine;
};

TEST_F(SoundManagerTest, ButtonSoundDuringTheMusicDoesNotInterruptIt) {
    SoundManager* m = makeManager("Sound");
    engine.frame(0.1f);
    m->StartGamePlaySound();
    m->ButtonSound();
    m->ButtonSound();
    engine.frame(0.1f);

    EXPECT_TRUE(m->audio_source->isPlaying());
    EXPECT_EQ(m->audio_source->clip(), m->first_gameplay_sound);
    // One-shots play over the current clip, so neither click may log a Stop or change the source's
    // clip.
    EXPECT_TRUE(log().ofKind(Kind::Stop).empty());
    const auto shots = log().ofKind(Kind::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "Sound click");
    EXPECT_EQ(shots[0].source, "Sound");
}

TEST_F(SoundManagerTest, MusicCallsOnAnyManagerUseTheInstancesSourceWithTheCallersClip) {
    SoundManager* first = makeManager("First");
    // The frame between the two lets the first manager start alone, so the second really replaces
    // a working instance.
    engine.frame(0.1f);
    SoundManager* second = makeManager("Second");
    engine.frame(0.1f);
    ASSERT_EQ(SoundManager::Instance(), second) << "the manager that starts later replaces the earlier";
    ASSERT_NE(first->gameObject(), nullptr);
    EXPECT_FALSE(first->gameObject()->isDestroying());

    first->StartGamePlaySound();
    // Source and clip come from different managers here: "Second" plays the clip named "First
    // music". The loop at the end confirms that no event came from the first manager's source.
    EXPECT_EQ(second->audio_source->clip(), first->first_gameplay_sound);
    EXPECT_TRUE(second->audio_source->isPlaying());
    EXPECT_FALSE(first->audio_source->isPlaying());
    first->StartSecondGamePlaySound();
    EXPECT_EQ(second->audio_source->clip(), first->second_gameplay_sound);

    first->StopGamePlaySound();
    EXPECT_FALSE(second->audio_source->isPlaying());
    for (const AudioEvent& e : log().events()) EXPECT_EQ(e.source, "Second");
}

TEST_F(SoundManagerTest, BeforeAnyManagerHasStartedTheMusicPlaysOnTheCallersOwnSource) {
    SoundManager* m = makeManager("Early");
    // No frame has run, so the manager has not started. Asking for the instance gives null rather
    // than creating one, and the music call must cope with that.
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    m->StartGamePlaySound();
    EXPECT_TRUE(m->audio_source->isPlaying());
}

TEST_F(SoundManagerTest, TheManagerAndItsMusicSurviveASceneLoad) {
    SoundManager* built = nullptr;
    engine::SceneManager::registerScene("MainMenu", 1, [&](engine::Scene&) { built = makeManager("Sound"); });
    engine::SceneManager::registerScene("GamePlay", 2, nullptr);
    engine::SceneManager::loadScene("MainMenu");
    engine.frame(0.1f);
    ASSERT_EQ(SoundManager::Instance(), built);
    // Looping rules out the clip's own end as a reason for silence, so a stop after the load could
    // come only from the load.
    built->audio_source->setLoop(true);
    built->StartGamePlaySound();

    engine::SceneManager::loadScene("GamePlay");
    engine.runFrames(3);
    ASSERT_EQ(engine::SceneManager::activeScene()->name(), "GamePlay");
    ASSERT_EQ(SoundManager::Instance(), built);
    EXPECT_EQ(built->gameObject()->scene(), &engine::SceneManager::persistentScene());
    EXPECT_TRUE(built->audio_source->isPlaying());
    EXPECT_TRUE(log().ofKind(Kind::Stop).empty());

    // The frame is needed for the destroy to take effect; after it the instance reads as null, not
    // as a dangling pointer.
    GameObject::destroy(built->gameObject());
    engine.frame(0.1f);
    EXPECT_EQ(SoundManager::Instance(), nullptr);
}

TEST_F(SoundManagerTest, EachSoundOperationPlaysItsClipOnceByName) {
    SoundManager* m = makeManager("Sound");
    engine.frame(0.1f);
    const struct {
        const char* operation;
        const char* clip;
    } cases[] = {
        {"ButtonSound", "Sound click"},         {"SpinnerRotationSound", "Sound spinner"},
        {"PickUpItemSoundfun", "Sound pickup"}, {"SparkSoundfun", "Sound spark"},
        {"EatingSoundfun", "Sound eating"},     {"DrinkingSoundfun", "Sound drinking"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Cleared for each row, so the size check proves that one call logs exactly one event.
        log().clear();
        ASSERT_TRUE(m->callOperation(c.operation));
        ASSERT_EQ(log().events().size(), 1u);
        EXPECT_EQ(log().events()[0].kind, Kind::OneShot);
        EXPECT_EQ(log().events()[0].clip, c.clip);
    }

    log().clear();
    ASSERT_TRUE(m->callOperation("StartGamePlaySound"));
    ASSERT_TRUE(m->callOperation("StartSecondGamePlaySound"));
    ASSERT_TRUE(m->callOperation("StopGamePlaySound"));
    // The second start comes without a stop in between, so both must log their own Play. The other
    // kinds of event are left out of the count.
    const auto plays = log().ofKind(Kind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "Sound music");
    EXPECT_EQ(plays[1].clip, "Sound second music");
    EXPECT_FALSE(m->audio_source->isPlaying());
}

TEST_F(SoundManagerTest, AManagerWithoutASourceOrClipsLogsAndPlaysNothing) {
    engine::LogCapture lines;
    GameObject* object = GameObject::create("Bare");
    auto* bare = object->addComponent<SoundManager>();
    // Checked before any frame, which pins the message to the moment the component is added.
    EXPECT_TRUE(lines.contains("Bare"));
    engine.frame(0.1f);
    bare->ButtonSound();
    bare->StartGamePlaySound();
    bare->StopGamePlaySound();

    SoundManager* silent = makeManager("Silent");
    // Covers the other gap: this manager has a source but no clip for the button. The empty log at
    // the end covers both managers.
    silent->button_sound_clip = nullptr;
    silent->ButtonSound();
    EXPECT_TRUE(log().events().empty());
}

}  // namespace
