/*
 * Applies what the player picks in the game's settings and the sound state at scene start. The
 * handlers read their widget, leave storing to shared helpers or a key, and pass the result on to
 * the bird ambience, the sound manager or the camera rig.
 */
#include "gameplay/GameController.h"
#include "gameplay/SettingChoices.h"
#include "persistence/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/packages/character/CameraRig.h"
#include "services/MenuSupport.h"
#include "services/SoundManager.h"

void GameController::setGamePlaySound() {
    const bool birdsDue = keys::mission.get() > 4;
    SoundManager* sound = SoundManager::Instance();
    // The ambience is set before the sound check, so the early return for a muted game cannot skip
    // it.
    applyAmbience(world_.AudioBirdVoice.get(), birdsDue);
    // Zero means sound on; any other stored value stops the game sound.
    if (keys::sound.get() != 0) {
        if (sound) sound->StopGamePlaySound();
        return;
    }
    if (sound) {
        if (engine::AudioSource* source = sound->audio_source.get()) source->setEnabled(true);
        sound->StartGamePlaySound();
    }
}

void GameController::SoundControl(const std::string& soundaction) {
    if (soundaction == "On" || soundaction == "Off") {
        switchMusic(soundaction == "On", world_.AudioBirdVoice.get());
    } else if (soundaction == "Volume") {
        if (storeVolume(dialogs_.Volumeslider.get()))
            applyAmbience(world_.AudioBirdVoice.get(), keys::mission.get() > 4);
    }
}

void GameController::OnControlSetting() {
    if (!dialogs_.ControlHandler) return;
    const float value = dialogs_.ControlHandler->value();
    // The slider works as a switch: 0 is third person, stored as "Second", and 1 is first person.
    // Values between them, as during a drag, change nothing.
    if (value != 0 && value != 1) return;
    const bool firstPerson = value == 1;
    keys::mode.set(firstPerson ? "First" : "Second");
    if (engine::CameraRig* camera = player_.ChangeMode.get()) camera->setThirdPerson(!firstPerson);
}

void GameController::SetLanguage(const std::string& code) {
    chooseLanguage(code);
}

void GameController::OnGraphicSetting() {
    applyQualityChoice(dialogs_.dropdwn.get());
}
