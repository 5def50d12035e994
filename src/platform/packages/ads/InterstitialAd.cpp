/*
 * Joins a timed load to the shared full-screen ad; a show() refused because another ad is up
 * leaves this one loaded.
 */
#include "platform/packages/ads/InterstitialAd.h"

namespace engine {

void InterstitialAd::loadAd(const AdRequest&) {
    if (destroyed_) return;
    shown_ = false;
    load_.start();
}

bool InterstitialAd::isLoaded() const {
    return !destroyed_ && !shown_ && load_.loaded();
}

bool InterstitialAd::show() {
    if (!isLoaded() || !HouseAds::present("interstitial", nullptr)) return false;
    shown_ = true;
    return true;
}

}  // namespace engine
