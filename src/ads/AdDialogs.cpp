/*
 * Opens a dialog behind a random loading picture and turns a click on a video button into a
 * reward. Opening a covered dialog starts two delayed calls by name: the subclass's showinter,
 * then loadingfalse, which lifts the cover and stops game time. The pause dialog's showinter hands
 * over to the shared AdsController, while the reward button goes to the video-ad SDK directly and
 * waits for its result.
 */
#include "ads/AdDialogs.h"

#include <exception>
#include <string>

#include "ads/AdsController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/data/Resources.h"
#include "platform/packages/device/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

const engine::ClassOperations<LoadingCoverDlg>& LoadingCoverDlg::classOperations() {
    using Ops = engine::ClassOperations<LoadingCoverDlg>;
    // Built on the first call and shared by both dialogs. showinter is virtual, so its entry runs
    // the override of the dialog at hand. The names must match the strings that onEnable passes to
    // invoke.
    static const Ops ops{
        Ops::op("showinter", &LoadingCoverDlg::showinter),
        Ops::op("loadingfalse", &LoadingCoverDlg::loadingfalse),
    };
    return ops;
}

LoadingCoverDlg::LoadingCoverDlg() {
    bindOperations(classOperations());
    registerObjectField("Loading", [this] { return std::vector<engine::GameObject*>{Loading.get()}; });
}

void LoadingCoverDlg::onEnable() {
    if (engine::GameObject* cover = Loading.get()) {
        const std::string picture = "Loading/" + std::to_string(engine::Random::range(1, 5));
        // A picture that is not registered leaves the image with the sprite it already had.
        if (auto* image = cover->getComponent<engine::Image>(); image && engine::Resources::exists(picture))
            image->sprite = engine::Sprite::load(picture);
        cover->setActive(true);
    }
    ads = false;
    // The delay has to stay under the 2 s below: loadingfalse stops the game time these calls
    // count in, so a later showinter would not come due.
    if (engine::Device::online()) invoke("showinter", adDelay());
    invoke("loadingfalse", 2.0f);
}

void LoadingCoverDlg::onDisable() {
    // The time scale is left alone, so closing the dialog after loadingfalse has run does not
    // restart game time.
    cancelInvoke();
    if (engine::GameObject* cover = Loading.get()) cover->setActive(false);
}

void LoadingCoverDlg::loadingfalse() {
    if (engine::GameObject* cover = Loading.get()) cover->setActive(false);
    engine::Time::setTimeScale(0);
}

void PauseCompleteDlg::showinter() {
    try {
        // Without a controller no ad is offered. An exception caught here leaves the scheduled
        // loadingfalse in place, so the dialog still uncovers.
        if (AdsController* controller = AdsController::Instance()) controller->LevelPauseCompletePanel();
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("pause dialog: the ad failed: ") + e.what());
    } catch (...) {
        engine::Log::warning("pause dialog: the ad failed");
    }
}

const engine::ClassOperations<WatchVideo>& WatchVideo::classOperations() {
    using Ops = engine::ClassOperations<WatchVideo>;
    static const Ops ops{
        Ops::op("ShowWatchVideo", &WatchVideo::ShowWatchVideo),
    };
    return ops;
}

WatchVideo::WatchVideo() {
    bindOperations(classOperations());
    registerObjectField("WatchVideoButton", [this] {
        return std::vector<engine::GameObject*>{WatchVideoButton ? WatchVideoButton->gameObject() : nullptr};
    });
}

void WatchVideo::start() {
    if (engine::Button* button = WatchVideoButton.get())
        button->onClick.addListener([self = engine::Ref<WatchVideo>(this)] {
            if (WatchVideo* watch = self.get()) watch->ShowWatchVideo();
        });
}

void WatchVideo::ShowWatchVideo() {
    // The result arrives through a callback, possibly after this object is gone; the Ref then
    // reads as none and the result is dropped.
    engine::VideoAds::show("", [self = engine::Ref<WatchVideo>(this)](engine::ShowResult result) {
        if (WatchVideo* watch = self.get()) watch->HandleShowResult(result);
    });
}

void WatchVideo::HandleShowResult(engine::ShowResult result) {
    switch (result) {
        case engine::ShowResult::Failed:
            engine::Log::error("The ad failed to be shown.");
            break;
        case engine::ShowResult::Skipped:
            engine::Log::info("The ad was skipped before reaching the end.");
            break;
        case engine::ShowResult::Finished:
            RewadFunction.invoke();
            break;
    }
}
