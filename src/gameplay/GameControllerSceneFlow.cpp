/*
 * Takes the game from one scene to the next behind a loading screen. EndResultNextMission shows
 * the fade and, 1.5 seconds later, loadscene picks the target from stored progress and starts
 * LoadingFun, which shows a picture and a hint, offers an ad and then loads. GernericFun leads
 * into the same path from the pause and task-done dialogs.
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
#include "services/MenuSupport.h"

void GameController::EndResultNextMission() {
    setShown(Fadebackground, true);
    invoke("loadscene", 1.5f);
}

void GameController::loadscene() {
    std::string target = "GamePlay";
    // The finished chain wins over the tutorial. The tutorial's flag and key are both cleared
    // before loading, so the next call falls through to GamePlay.
    if (keys::lastMission.get() == 25) {
        target = "MainMenu";
    } else if (EndPointsController::tutorialscenefor && keys::tutorialScene.get() == "Yes") {
        EndPointsController::tutorialscenefor = false;
        keys::tutorialScene.set("No");
        target = "TutorialScene";
    }
    startRoutine(LoadingFun(target));
}

// SceneName is taken by value because the coroutine outlives its caller: a reference to
// loadscene's local target would dangle after the first wait.
engine::Routine GameController::LoadingFun(std::string SceneName) {
    // One draw picks both, so picture 3 comes with hint 3.
    const int picture = engine::Random::range(1, 5);
    HintsLoading(picture);
    if (engine::Image* image = LoadingImage.get()) {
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
        // Scaled so that the bar is full at a progress of 0.9; 0.45 shows as half.
        if (engine::Image* fill = LoadingFill.get()) fill->setFillAmount(load->progress / 0.9f);
        co_await engine::nextFrame();
    }
}

std::string GameController::loadingHint(int val) {
    switch (val) {
        case 1:
            return "提示：-苹果！在岛上饿了就吃苹果。你们可以在地上的绿色灌木丛下找到苹果。";
        case 2:
            return "提示：-椰子！吃椰子解渴。你可以割椰子树得到椰子。";
        case 3:
            return "提示：-木头！木头有助于营火和储藏箱。你可以在地上找到木头，也可以砍树。";
        case 4:
            return "提示：-石头！用石头你可以做木斧，镐，棚和做盒子。通常在大岩石附近发现的石头。";
        case 5:
            return "提示：-纤维！它有助于制造绳索。寻找纤维的好来源是在开阔地上。";
        default:
            return {};
    }
}

void GameController::HintsLoading(int val) {
    const std::string hint = loadingHint(val);
    // A number without a hint gives an empty string, and the text shown before then stays.
    if (!hint.empty() && HintTextLoading) HintTextLoading->text = hint;
}

void GameController::GernericFun(const std::string& action) {
    playClickSound();
    if (action == "Skip") {
        setShown(StoryPannel, false);
        engine::Time::setTimeScale(1);
    } else if (action == "Pause") {
        setShown(PasueDlg, true);
    } else if (action == "MainMenu") {
        // The pause dialog halts game time (and would halt it again while still open); the loading
        // screen waits in game time.
        setShown(PasueDlg, false);
        engine::Time::setTimeScale(1);
        startRoutine(LoadingFun("MainMenu"));
    } else if (action == "TaskDone") {
        setShown(TaskDoneDlg, false);
        EndResultNextMission();
    } else {
        // Reached for any other action name, so a mistyped one resumes the game.
        setShown(PasueDlg, false);
        engine::Time::setTimeScale(1);
    }
}

void GameController::startupvideo() {
    if (keys::mission.get() != 0) return;
    setShown(Canvess, false);
    setShown(StoryPannel, false);
}
