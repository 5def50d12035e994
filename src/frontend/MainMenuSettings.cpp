/*
 * Carries out the player's choices in the settings dialog. Handlers read a widget or a text
 * argument, then store the choice directly in a key or pass it to a helper such as switchMusic or
 * applyQualityChoice. soundmange only translates the slider into a SoundControl command.
 * OnControlSetting and SetControlMode are two routes to the same stored camera mode, and both keep
 * the FPS and TPS indicators in step with it.
 */
#include "frontend/MainMenuController.h"
#include "gameplay/SettingChoices.h"
#include "persistence/PrefKeys.h"
#include "services/MenuSupport.h"

void MainMenuController::soundmange() {
    if (!SoundHandler) return;
    SoundControl(SoundHandler->value() != 0 ? "Off" : "On");
}

void MainMenuController::SoundControl(const std::string& soundaction) {
    if (soundaction == "On") {
        switchMusic(true, BirdSound.get());
        playClickSound();
    } else if (soundaction == "Off") {
        switchMusic(false, BirdSound.get());
    } else if (soundaction == "Volume") {
        // The ambience is applied again only when storeVolume reports success.
        if (storeVolume(Volumeslider.get())) applyAmbience(BirdSound.get(), true);
    }
}

void MainMenuController::onGraphicDlg(const std::string& action) {
    playClickSound();
    const bool open = action == "Open";
    setShown(Graphicdlg, open);
    setShown(CloseThings, !open);
}

void MainMenuController::OnGraphicSetting() {
    applyQualityChoice(dropdwn.get());
}

void MainMenuController::OnControlSetting() {
    playClickSound();
    if (!ControlHandler) return;
    const float value = ControlHandler->value();
    // A value between the ends, such as 0.5, stores nothing and leaves the indicators alone.
    if (value != 0 && value != 1) return;
    const bool firstPerson = value == 1;
    keys::mode.set(firstPerson ? "First" : "Second");
    setShown(FPSbutton, firstPerson);
    setShown(TPSbutton, !firstPerson);
}

void MainMenuController::OnPickItemMode() {
    playClickSound();
    if (!PickItemHandler) return;
    const float value = PickItemHandler->value();
    if (value == 1) keys::pickItemMode.set(keys::kAutoPickUp);
    if (value == 0) keys::pickItemMode.set(keys::kManualPickUp);
}

void MainMenuController::SetControlMode(const std::string& Mode) {
    if (Mode != "FPS" && Mode != "TPS") return;
    const bool firstPerson = Mode == "FPS";
    keys::mode.set(firstPerson ? "First" : "Second");
    setShown(FPSbutton, firstPerson);
    setShown(TPSbutton, !firstPerson);
    // Moved without notifying, so OnControlSetting does not run, click and store the mode again.
    if (ControlHandler) ControlHandler->setValueWithoutNotify(firstPerson ? 1.0f : 0.0f);
}

void MainMenuController::SetLanguage(const std::string& code) {
    playClickSound();
    chooseLanguage(code);
}
