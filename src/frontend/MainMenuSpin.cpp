/*
 * Runs the prize wheel, the countdown to the next reward and the reward button's state. "Run"
 * draws the prize first and turns the wheel towards it; SpinHandler then restarts itself step by
 * step, with count and spinPrize as the shared state, until the last step stores the prize through
 * takeDailyReward. At menu start applyDailyReward decides from the stored flag and date whether
 * the button works or the countdown runs.
 */
#include "frontend/DailyReward.h"
#include "frontend/MainMenuController.h"
#include "frontend/PrizeWheel.h"
#include "frontend/TimeCounter.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "services/MenuSupport.h"
#include "services/SoundManager.h"

namespace {

// Steps of one turn of the wheel, each 0.05 s of game time.
constexpr int kSpinSteps = 40;
// 40 steps of 0.05 s make a turn of 2 s, the duration also given to the wheel so that both end
// together.
constexpr float kStepSeconds = 0.05f;
constexpr int kWheelPictures = 6;
constexpr int kSecondsADay = 24 * 3600;

}  // namespace

void MainMenuController::SpinRun(const std::string& task) {
    playClickSound();
    if (task == "Open") {
        setShown(SpinDlg, true);
        showSpinPicture(Wheel ? Wheel->prizeUnderPointer() : 0);
        setShown(CloseThings, false);
        setShown(ModelDaily, true);
    } else if (task == "Close") {
        setShown(SpinDlg, false);
        setShown(CloseThings, true);
        setShown(ModelDaily, false);
    } else if (task == "Run") {
        // Must be reset before SpinHandler starts, since the routine recognises its last step by
        // this count.
        count = 0;
        spinPrize = engine::Random::range(0, kWheelPictures);
        if (PrizeWheel* wheel = Wheel.get()) wheel->turnTo(spinPrize, kSpinSteps * kStepSeconds);
        if (DailyRewardButton) DailyRewardButton->setInteractable(false);
        startCountdownFromClock();
        startRoutine(SpinHandler());
    }
}

void MainMenuController::showSpinPicture(int prize) {
    if (SpinChangeImage && prize >= 0 && static_cast<size_t>(prize) < SpinSprites.size())
        SpinChangeImage->sprite = SpinSprites[static_cast<size_t>(prize)];
}

void MainMenuController::startCountdownFromClock() {
    TimeCounter* counter = Timeobj.get();
    if (!counter) return;
    // The reward comes back once a local day: the countdown runs to the next midnight.
    const engine::LocalDateTime now = engine::Clock::now();
    // At 21:30:15 this leaves 8985 s, shown as 2 h, 29 min and 45 s.
    const int left = kSecondsADay - (now.hour * 3600 + now.minute * 60 + now.second);
    int hours = left / 3600, minutes = left % 3600 / 60;
    // The countdown turns an hour into 60 minutes as its minutes run out, never into 0.
    if (hours > 0 && minutes == 0) {
        hours -= 1;
        minutes = 60;
    }
    counter->Hours = static_cast<float>(hours);
    counter->Minutes = static_cast<float>(minutes);
    counter->Seconds = static_cast<float>(left % 60);
    counter->StartTime();
    counter->check = true;
}

engine::Routine MainMenuController::SpinHandler() {
    count += 1;
    co_await engine::seconds(kStepSeconds);
    PrizeWheel* wheel = Wheel.get();
    if (count == kSpinSteps && wheel) wheel->stop();
    // The last step shows the drawn prize itself, not the wheel's reading, so the picture matches
    // what is stored. Without a wheel every step shows it.
    showSpinPicture(count == kSpinSteps || !wheel ? spinPrize : wheel->prizeUnderPointer());
    if (SoundManager* sound = SoundManager::Instance()) sound->SpinnerRotationSound();
    if (count == kSpinSteps) {
        // Pictures count from 0 but stored prizes from 1, because 0 means no prize: picture 5 is
        // stored as 6.
        takeDailyReward(spinPrize + 1);
        co_return;
    }
    startRoutine(SpinHandler());
}

void MainMenuController::applyDailyReward() {
    const bool spent = keys::dailyReward.get() == "false";
    if (spent && dailyRewardDueAgain()) keys::dailyReward.set("true");
    // Read again because the line above may have changed it. A value that is neither "true" nor
    // "false" leaves the button as it is and halts the countdown.
    const std::string daily = keys::dailyReward.get();
    if (DailyRewardButton && daily == "false") DailyRewardButton->setInteractable(false);
    if (DailyRewardButton && daily == "true") DailyRewardButton->setInteractable(true);
    if (daily == "false")
        startCountdownFromClock();
    else if (TimeCounter* counter = Timeobj.get())
        counter->Halt();
}

void MainMenuController::DailyRewardAvailable() {
    keys::dailyReward.set("true");
    if (DailyRewardButton) DailyRewardButton->setInteractable(true);
}
