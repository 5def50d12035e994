/*
 * Plays music and one-shot effects, and offers them as named operations for calls bound in a
 * scene. awake() finds the object's own audio source; start() then makes this manager the current
 * one and keeps it across scene loads. Music goes through the current manager's source, so
 * different managers control the same track, while effects use the manager's own source.
 */
#include "services/SoundManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

const engine::ClassOperations<SoundManager>& SoundManager::classOperations() {
    using Ops = engine::ClassOperations<SoundManager>;
    // Built once, on the first call, and shared by all managers. Bound calls look operations up by
    // these strings, so renaming one breaks the bindings that use it.
    static const Ops ops{
        Ops::op("StartGamePlaySound", &SoundManager::StartGamePlaySound),
        Ops::op("StartSecondGamePlaySound", &SoundManager::StartSecondGamePlaySound),
        Ops::op("StopGamePlaySound", &SoundManager::StopGamePlaySound),
        Ops::op("ButtonSound", &SoundManager::ButtonSound),
        Ops::op("SpinnerRotationSound", &SoundManager::SpinnerRotationSound),
        Ops::op("PickUpItemSoundfun", &SoundManager::PickUpItemSoundfun),
        Ops::op("SparkSoundfun", &SoundManager::SparkSoundfun),
        Ops::op("EatingSoundfun", &SoundManager::EatingSoundfun),
        Ops::op("DrinkingSoundfun", &SoundManager::DrinkingSoundfun),
    };
    return ops;
}

SoundManager::SoundManager() {
    bindOperations(classOperations());
    // The source is read when the field is queried, because awake() fills it after construction;
    // until then the list is empty.
    registerObjectField("audio_source", [this]() -> std::vector<engine::GameObject*> {
        if (!audio_source) return {};
        return {audio_source->gameObject()};
    });
}

SoundManager* SoundManager::Instance() {
    // Null until a manager has been set; unlike Singleton<T>, this never creates one.
    return current_.get();
}

void SoundManager::setInstance(SoundManager* manager) {
    current_ = manager;
}

void SoundManager::awake() {
    audio_source = getComponent<engine::AudioSource>();
    // A missing source is no more than a warning, since the playing methods check for it and stay
    // silent.
    if (!audio_source)
        engine::Log::warning("SoundManager on '" + gameObject()->name() + "' has no audio source");
}

void SoundManager::start() {
    // Replaces the current manager unconditionally, so the last one to start wins and the earlier
    // one is not destroyed.
    setInstance(this);
    engine::GameObject::dontDestroyOnLoad(gameObject());
}

engine::AudioSource* SoundManager::musicSource() const {
    // Falls back to this manager only while none is current. A current manager without a source
    // gives null, even if this one has a source.
    const SoundManager* owner = Instance() ? Instance() : this;
    return owner->audio_source.get();
}

void SoundManager::playMusic(const std::shared_ptr<engine::AudioClip>& clip) const {
    engine::AudioSource* source = musicSource();
    if (!source) return;
    // The clip is assigned first so that play() starts the new track.
    source->setClip(clip);
    source->play();
}

void SoundManager::playOnce(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (audio_source) audio_source->playOneShot(clip);
}

void SoundManager::StartGamePlaySound() {
    playMusic(first_gameplay_sound);
}

void SoundManager::StartSecondGamePlaySound() {
    playMusic(second_gameplay_sound);
}

void SoundManager::StopGamePlaySound() {
    // Reaches the current manager's source, so another manager can stop music it did not start.
    if (engine::AudioSource* source = musicSource()) source->stop();
}

void SoundManager::ButtonSound() {
    playOnce(button_sound_clip);
}

void SoundManager::SpinnerRotationSound() {
    playOnce(Spinerroataion);
}

void SoundManager::PickUpItemSoundfun() {
    playOnce(PickupItemSound);
}

void SoundManager::SparkSoundfun() {
    playOnce(SparkSound);
}

void SoundManager::EatingSoundfun() {
    playOnce(EatingSound);
}

void SoundManager::DrinkingSoundfun() {
    playOnce(DrinkingSound);
}
