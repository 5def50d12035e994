/*
 * Carries the player out of the running scene through a fade and a loading screen.
 * EndResultNextMission starts the fade and schedules loadscene, which picks the target from stored
 * keys and hands it to the LoadingFun routine. That routine shows a picture with its hint, offers
 * an interstitial and then drives the progress bar until the load is done. The button actions in
 * GernericFun join the same path for the main menu and for a finished task.
 */
#include "ads/AdsController.h"
#include "ads/OfferInterstitial.h"
#include "gameplay/EndPointsController.h"
#include "gameplay/GameController.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/Resources.h"
#include "platform/ui/Language.h"
#include "services/MenuSupport.h"

void GameController::EndResultNextMission() {
    setShown(dialogs_.Fadebackground, true);
    // The delayed call names its method by string, so renaming loadscene means changing this text
    // too.
    invoke("loadscene", 1.5f);
}

void GameController::loadscene() {
    std::string target = "GamePlay";
    // A last mission of 25 wins over a pending tutorial scene, whose flag and key then stay set.
    if (keys::lastMission.get() == 25) {
        target = "MainMenu";
    } else if (EndPointsController::tutorialscenefor && keys::tutorialScene.get() == "Yes") {
        // Both marks are cleared before loading, so the next pass through here goes to GamePlay
        // again.
        EndPointsController::tutorialscenefor = false;
        keys::tutorialScene.set("No");
        target = "TutorialScene";
    }
    startRoutine(LoadingFun(target));
}

// The name is taken by value because the routine outlives its caller: loadscene's local string is
// gone by the first resume.
engine::Routine GameController::LoadingFun(std::string SceneName) {
    const int picture = engine::Random::range(1, 5);
    HintsLoading(picture);
    if (engine::Image* image = dialogs_.LoadingImage.get()) {
        const std::string path = "Loading/" + std::to_string(picture);
        if (engine::Resources::exists(path)) image->sprite = engine::Sprite::load(path);
        image->gameObject()->setActive(true);
    }
    co_await engine::seconds(0.5);

    offerInterstitial();
    co_await engine::seconds(1.5);

    const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::loadSceneAsync(SceneName);
    if (!load) co_return;
    while (!load->isDone) {
        // Progress is scaled so that 0.9 fills the bar; 0.45 shows as half full.
        if (engine::Image* fill = dialogs_.LoadingFill.get()) fill->setFillAmount(load->progress / 0.9f);
        co_await engine::nextFrame();
    }
}

std::string GameController::loadingHint(int val) {
    if (val < 1 || val > 5) return {};
    return engine::texts::get("loading.hint" + std::to_string(val));
}

void GameController::HintsLoading(int val) {
    if (val < 1 || val > 5 || !dialogs_.HintTextLoading) return;
    engine::texts::show(*dialogs_.HintTextLoading, engine::tr("loading.hint" + std::to_string(val)));
}

void GameController::GernericFun(const std::string& action) {
    playClickSound();
    if (action == "Skip") {
        setShown(dialogs_.StoryPannel, false);
        engine::Time::setTimeScale(1);
    } else if (action == "Pause") {
        setShown(dialogs_.PasueDlg, true);
    } else if (action == "MainMenu") {
        // The pause dialog halts game time (and would halt it again while still open); the loading
        // screen waits in game time.
        setShown(dialogs_.PasueDlg, false);
        // The waits in LoadingFun count game time, so the scale must be back at 1 before the
        // routine starts.
        engine::Time::setTimeScale(1);
        startRoutine(LoadingFun("MainMenu"));
    } else if (action == "TaskDone") {
        setShown(dialogs_.TaskDoneDlg, false);
        EndResultNextMission();
    } else {
        // Any action not named above closes the pause dialog and resumes the game.
        setShown(dialogs_.PasueDlg, false);
        engine::Time::setTimeScale(1);
    }
}

void GameController::startupvideo() {
    // Start schedules this for mission 0, and the check repeats here because the stored mission is
    // read afresh after the delay.
    if (keys::mission.get() != 0) return;
    setShown(hud_.Canvess, false);
    setShown(dialogs_.StoryPannel, false);
}
