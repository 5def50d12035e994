/*
 * Pays out rewards earned outside the missions and runs the displays around them: the spin prize,
 * the rewarded video, the rating dialog, the pick-up pop-ups and the loading picture shown around
 * CompleteAds. A video reward travels as a text from WatchVideoAdded through the video's closing
 * callback to VideoReward, which decides what it grants. The steps that need a delay are
 * coroutines started as routines, so the rest of the game goes on during their waits.
 */
#include <array>
#include <utility>

#include "ads/AdsController.h"
#include "gameplay/GameController.h"
#include "gameplay/SceneLayout.h"
#include "persistence/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/data/Resources.h"
#include "platform/packages/ads/VideoAds.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/device/Application.h"
#include "platform/ui/Language.h"
#include "services/MenuSupport.h"

// Turns the stored prize number into one item. Numbers count from 1, so prize 2 reads index 1 and
// grants item 46. A number outside 1 to 6 grants nothing, yet the key is erased either way, so the
// claim is used up.
void GameController::SpinItemsAdd() {
    static constexpr int kPrizeItems[] = {36, 46, 37, 45, 43, 40};
    // The prize and its claim are one save: a kill between them would hand it out twice.
    engine::PrefsTransaction save;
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

engine::Routine GameController::ShowAds() {
    // Game time has to run for the waits below, which count in game seconds; closeRatingSoon uses
    // realSeconds because it runs while game time is stopped.
    engine::Time::setTimeScale(1);
    HintsLoading(engine::Random::range(1, 5));
    if (engine::Image* image = dialogs_.LoadingImage.get()) {
        const std::string path = "Loading/" + std::to_string(engine::Random::range(1, 5));
        if (engine::Resources::exists(path)) image->sprite = engine::Sprite::load(path);
        image->gameObject()->setActive(true);
    }
    co_await engine::seconds(0.5);

    if (AdsController* ads = AdsController::Instance()) ads->CompleteAds();
    co_await engine::seconds(1.5);

    // Fetched again instead of kept from above, because two seconds of waiting have passed and the
    // image may be gone.
    if (engine::Image* image = dialogs_.LoadingImage.get()) image->gameObject()->setActive(false);
}

void GameController::Animated_Images(const std::string& name) {
    const std::array<std::pair<const char*, engine::GameObject*>, 6> popUps{{
        {"Apple", hud_.Apple_Pickup_Animated.get()},
        {"Fiber", hud_.Fiber_Pickup_Animated.get()},
        {"Metal", hud_.Metal_Pickup_Animated.get()},
        {"Stone", hud_.Stone_Pickup_Animated.get()},
        {"Wood", hud_.Wood_Pickup_Animated.get()},
        {"Coconut", hud_.Cocnut_Pickup_Animated.get()},
    }};
    for (const auto& [itemName, popUp] : popUps) {
        // A name without a row, or a pop-up that is not set, is passed over silently.
        if (name != itemName || !popUp) continue;
        // Showing it again restarts its animation when the last one is still on screen.
        popUp->setActive(false);
        popUp->setActive(true);
    }
}

void GameController::AnimationSoundPlay() {
    engine::GameObject* sound = scene_layout::coconutCutSound(world_.Missions.get());
    auto* source = sound ? sound->getComponent<engine::AudioSource>() : nullptr;
    if (!source) {
        engine::Log::warning("GameController: mission 3's set-up has no sound to play");
        return;
    }
    source->setEnabled(true);
}

void GameController::WatchVideoAdded(const std::string& actions) {
    playClickSound();
    AdsController* ads = AdsController::Instance();
    if (!ads || !ads->CheckInternet()) {
        Custome_Notification_Pannel(engine::tr("notice.sorry"), engine::tr("notice.offline"));
        return;
    }
    if (!engine::VideoAds::isReady() || ads->_API_Level == "27") {
        Custome_Notification_Pannel(engine::tr("notice.sorry"), engine::tr("notice.noVideo"));
        return;
    }
    // Only a video watched to its end rewards; the answer comes when it closes.
    engine::VideoAds::show("", [self = engine::Ref<GameController>(this), actions](engine::ShowResult result) {
        // The callback can come long after the call, so it holds a Ref and not a bare pointer; if
        // the controller is gone by then, nothing is granted.
        GameController* controller = self.get();
        if (!controller) return;
        if (result == engine::ShowResult::Finished) {
            controller->VideoReward(actions);
            return;
        }
        engine::Log::info(std::string("rewarded video ") +
                          (result == engine::ShowResult::Skipped ? "skipped" : "failed") + ": no " + actions +
                          " reward");
    });
}

// The three vital rewards need a Vitals object and do nothing without one, while "Rawhide" goes to
// the backpack and does not depend on it. An unknown text has no effect.
void GameController::VideoReward(const std::string& actions) {
    engine::Vitals* vitals = player_.playerVitals.get();
    if (actions == "Thirst" && vitals) {
        if (vitals->thirstLevel() - 2 > 0)
            vitals->lowerThirst(20);
        else
            vitals->setThirstLevel(0);
    } else if (actions == "Hunger" && vitals) {
        if (vitals->hungerLevel() - 2 > 0)
            vitals->lowerHunger(20);
        else
            vitals->setHungerLevel(0);
    } else if (actions == "Health" && vitals) {
        if (vitals->health() < 100) vitals->heal(10);
    } else if (actions == "Rawhide") {
        additeminventory(41, 1);
    }
}

// Stars count from 1, so 3 reads index 2 and fills the bar to 0.6. Only 5 stores the rating and
// opens the store page, but any value, even one out of range, closes the dialog shortly after.
void GameController::RateUsHandler(int val) {
    static constexpr float kStars[] = {0.21f, 0.4f, 0.6f, 0.79f, 1.0f};
    playClickSound();
    if (val >= 1 && val <= 5 && dialogs_.RateusFill) dialogs_.RateusFill->setFillAmount(kStars[val - 1]);
    if (val == 5) {
        keys::rateUs.set("Yes");
        engine::Application::openURL(dialogs_.StorePageLink);
    }
    startRoutine(closeRatingSoon());
}

// The new star fill stays visible for a quarter of a second before Rate hides the dialog.
engine::Routine GameController::closeRatingSoon() {
    co_await engine::realSeconds(0.25);  // the pause dialog below it has stopped game time
    Rate();
}

void GameController::Rate() {
    setShown(dialogs_.RateUsDialoug, false);
}

void GameController::OpenLink(const std::string& str) {
    engine::Application::openURL(str);
}
