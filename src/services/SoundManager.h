#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// The single owner of the game's music and interface sounds, on an object that also carries the
// shared audio source (added to the object before the manager). Its object survives scene loads;
// callers reach it through Instance().
class SoundManager : public engine::Behaviour {
public:
    static constexpr engine::TypeName<SoundManager> kTypeName{"SoundManager"};

    SoundManager();

    // Returns the manager that started last, nullptr before any has started or once it is gone.
    static SoundManager* Instance();

    engine::Ref<engine::AudioSource> audio_source;
    std::shared_ptr<engine::AudioClip> first_gameplay_sound;
    std::shared_ptr<engine::AudioClip> second_gameplay_sound;
    std::shared_ptr<engine::AudioClip> PickupItemSound;
    std::shared_ptr<engine::AudioClip> Spinerroataion;
    std::shared_ptr<engine::AudioClip> button_sound_clip;
    std::shared_ptr<engine::AudioClip> EatingSound;
    std::shared_ptr<engine::AudioClip> DrinkingSound;
    std::shared_ptr<engine::AudioClip> SparkSound;

    // Takes the audio source of this manager's own object.
    void awake() override;
    // Becomes Instance and keeps its object across scene loads.
    void start() override;

    // Puts this manager's first_gameplay_sound on Instance's source and plays it.
    void StartGamePlaySound();
    // Puts this manager's second_gameplay_sound on Instance's source and plays it.
    void StartSecondGamePlaySound();
    // Stops whatever clip Instance's source plays; one-shots play on.
    void StopGamePlaySound();
    // Each plays its clip once on this manager's source, over whatever plays there.
    void ButtonSound();
    void SpinnerRotationSound();
    void PickUpItemSoundfun();
    void SparkSoundfun();
    void EatingSoundfun();
    void DrinkingSoundfun();

private:
    static void setInstance(SoundManager* manager);
    // Instance's source, else this manager's own when no manager has started yet.
    engine::AudioSource* musicSource() const;
    void playMusic(const std::shared_ptr<engine::AudioClip>& clip) const;
    void playOnce(const std::shared_ptr<engine::AudioClip>& clip) const;

    static inline engine::ClassWide<engine::Ref<SoundManager>> current_;

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<SoundManager>& classOperations();
};
