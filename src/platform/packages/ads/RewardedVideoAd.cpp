/*
 * Offers one rewarded video at a time on top of the shared full-screen ad, turning its close into
 * callbacks.
 */
#include "platform/packages/ads/RewardedVideoAd.h"

namespace engine {

RewardedVideoAd& RewardedVideoAd::instance() {
    static RewardedVideoAd service;
    return service;
}

void RewardedVideoAd::loadAd(const AdRequest&, const std::string&) {
    shown_ = false;
    load_.start();
}

bool RewardedVideoAd::isLoaded() const {
    return !shown_ && load_.loaded();
}

bool RewardedVideoAd::show() {
    if (!isLoaded()) return false;
    bool up = HouseAds::present("rewarded", [this](bool watchedToEnd) {
        // The reward goes out before the close, so onClosed handlers find it already granted.
        if (watchedToEnd) onRewarded.invoke(AdReward{});
        onClosed.invoke();
    });
    if (up) shown_ = true;
    return up;
}

}  // namespace engine
