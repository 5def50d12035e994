#include "gameplay/GameController.h"
#include "persistence/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "services/MenuSupport.h"
#include "services/SoundManager.h"

void GameController::registerSettingOperations() {
    using engine::OpArg;
    registerOperation("setGamePlaySound", [this](const OpArg&) { setGamePlaySound(); });
    registerOperation("SoundControl", [this](const OpArg& arg) { SoundControl(engine::opArgText(arg)); });
    registerOperation("OnControlSetting", [this](const OpArg&) { OnControlSetting(); });
    registerOperation("OnGraphicSetting", [this](const OpArg&) { OnGraphicSetting(); });
}

void GameController::setGamePlaySound() {
    const bool birdsDue = keys::mission.get() > 4;
    SoundManager* sound = SoundManager::Instance();
    if (keys::sound.get() != 0) {
        if (birdsDue) setShown(AudioBirdVoice, false);
        if (sound) sound->StopGamePlaySound();
        return;
    }
    if (sound) {
        if (engine::AudioSource* source = sound->audio_source.get()) source->setEnabled(true);
        sound->StartGamePlaySound();
    }
    if (birdsDue) setShown(AudioBirdVoice, true);
}

// The in-game music switch, volume, camera and quality controls arrive with the settings work;
// until then they do nothing.

void GameController::SoundControl(const std::string&) {}

void GameController::OnControlSetting() {}

void GameController::OnGraphicSetting() {}
