#include "frontend/MenuSupport.h"
#include "gameplay/GameController.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Log.h"

void GameController::registerRewardOperations() {
    using engine::OpArg;
    registerOperation("WatchVideoAdded",
                      [this](const OpArg& arg) { WatchVideoAdded(engine::opArgText(arg)); });
    registerOperation("SpinItemsAdd", [this](const OpArg&) { SpinItemsAdd(); });
    registerOperation("RateUsHandler", [this](const OpArg& arg) { RateUsHandler(engine::opArgInt(arg)); });
    registerOperation("Rate", [this](const OpArg&) { Rate(); });
    registerOperation("OpenLink", [this](const OpArg& arg) { OpenLink(engine::opArgText(arg)); });
    registerOperation("ShowAds", [this](const OpArg&) { startRoutine(ShowAds()); });
    registerOperation("Animated_Images",
                      [this](const OpArg& arg) { Animated_Images(engine::opArgText(arg)); });
    registerOperation("AnimationSoundPlay", [this](const OpArg&) { AnimationSoundPlay(); });
    registerOperation("ButtonSounds", [this](const OpArg&) { ButtonSounds(); });
}

void GameController::SpinItemsAdd() {
    static constexpr int kPrizeItems[] = {36, 46, 37, 45, 43, 40};
    const int prize = keys::spinValue.get();
    engine::Log::info("Spin prize " + std::to_string(prize));
    if (prize >= 1 && prize <= 6) {
        dailyrewardflg = false;
        additeminventory(kPrizeItems[prize - 1], 1);
    }
    keys::spinValue.erase();
}

void GameController::ButtonSounds() {
    playClickSound();
}

// Rewarded videos, the rating dialog, the ad break after a task and the item-gained animations
// arrive with the rewards work; until then these do nothing.

void GameController::WatchVideoAdded(const std::string&) {}

void GameController::RateUsHandler(int) {}

void GameController::Rate() {}

void GameController::OpenLink(const std::string&) {}

engine::Routine GameController::ShowAds() {
    co_return;
}

void GameController::Animated_Images(const std::string&) {}

void GameController::AnimationSoundPlay() {}
