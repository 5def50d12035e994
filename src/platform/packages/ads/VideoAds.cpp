/*
 * Keeps the video SDK's state in one process-wide struct and shows videos through the shared
 * full-screen ad. initialize() sets the first ready time, and each video that closes sets the
 * next. show() passes its outcome to the caller's callback, at once on failure and otherwise when
 * the ad closes.
 */
#include "platform/packages/ads/VideoAds.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/packages/ads/HouseAds.h"

namespace engine {
namespace {

struct VideoState {
    bool initialized = false;
    bool testMode = false;
    std::string gameId;
    double readyAt = 0;
    std::optional<ShowResult> nextOutcome;
};

VideoState& state() {
    static VideoState s;
    return s;
}

}  // namespace

bool VideoAds::isInitialized() {
    return state().initialized;
}

void VideoAds::initialize(const std::string& gameId, bool testMode) {
    VideoState& s = state();
    if (s.initialized) return;
    s.initialized = true;
    s.testMode = testMode;
    s.gameId = gameId;
    s.readyAt = Time::unscaledTime() + HouseAds::kLoadSeconds;
}

const std::string& VideoAds::gameId() {
    return state().gameId;
}

bool VideoAds::isReady(const std::string&) {
    const VideoState& s = state();
    return s.initialized && !HouseAds::overlay() && HouseAds::canFill() &&
           Time::unscaledTime() + 1e-6 >= s.readyAt;
}

void VideoAds::show(const std::string& placementId, std::function<void(ShowResult)> onResult) {
    auto result = [onResult](ShowResult r) {
        if (onResult) onResult(r);
    };
    if (!isReady(placementId)) {
        Log::info("video ad not ready");
        result(ShowResult::Failed);
        return;
    }
    // Taken only after the readiness check, so a call that comes too early leaves the forced
    // outcome for the next video.
    const std::optional<ShowResult> forced = std::exchange(state().nextOutcome, std::nullopt);
    if (forced == ShowResult::Failed) {
        result(ShowResult::Failed);
        return;
    }
    bool up = HouseAds::present("video", [result, forced](bool watchedToEnd) {
        // Set before the result is reported, so a callback that asks for another video at once
        // finds none ready.
        state().readyAt = Time::unscaledTime() + HouseAds::kLoadSeconds;
        // A forced outcome wins over what the viewer did: with Finished forced, a video dismissed
        // after one second still reports Finished.
        result(forced ? *forced : watchedToEnd ? ShowResult::Finished : ShowResult::Skipped);
    });
    if (!up) result(ShowResult::Failed);
}

void VideoAds::setNextOutcome(std::optional<ShowResult> outcome) {
    state().nextOutcome = outcome;
}

void VideoAds::reset() {
    state() = VideoState{};
}

}  // namespace engine
