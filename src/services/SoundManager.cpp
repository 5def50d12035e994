#include "services/SoundManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

SoundManager::SoundManager() {
    registerOperation("StartGamePlaySound", [this](const engine::OpArg&) { StartGamePlaySound(); });
    registerOperation("StartSecondGamePlaySound",
                      [this](const engine::OpArg&) { StartSecondGamePlaySound(); });
    registerOperation("StopGamePlaySound", [this](const engine::OpArg&) { StopGamePlaySound(); });
    registerOperation("ButtonSound", [this](const engine::OpArg&) { ButtonSound(); });
    registerOperation("SpinnerRotationSound", [this](const engine::OpArg&) { SpinnerRotationSound(); });
    registerOperation("PickUpItemSoundfun", [this](const engine::OpArg&) { PickUpItemSoundfun(); });
    registerOperation("SparkSoundfun", [this](const engine::OpArg&) { SparkSoundfun(); });
    registerOperation("EatingSoundfun", [this](const engine::OpArg&) { EatingSoundfun(); });
    registerOperation("DrinkingSoundfun", [this](const engine::OpArg&) { DrinkingSoundfun(); });
    registerObjectField("audio_source", [this]() -> std::vector<engine::GameObject*> {
        if (!audio_source) return {};
        return {audio_source->gameObject()};
    });
}

SoundManager* SoundManager::Instance() {
    return current_.get();
}

void SoundManager::setInstance(SoundManager* manager) {
    current_ = manager;
}

void SoundManager::awake() {
    audio_source = getComponent<engine::AudioSource>();
    if (!audio_source)
        engine::Log::warning("SoundManager on '" + gameObject()->name() + "' has no audio source");
}

void SoundManager::start() {
    setInstance(this);
    engine::GameObject::dontDestroyOnLoad(gameObject());
}

engine::AudioSource* SoundManager::musicSource() const {
    const SoundManager* owner = Instance() ? Instance() : this;
    return owner->audio_source.get();
}

void SoundManager::playMusic(const std::shared_ptr<engine::AudioClip>& clip) const {
    engine::AudioSource* source = musicSource();
    if (!source) return;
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
