#pragma once
#include <string>

#include "platform/packages/ads/AdRequest.h"
#include "platform/packages/ads/HouseAds.h"

namespace engine {

// A full-screen ad between scenes, of the ad network. One handle shows at most one ad: load it,
// show it once, then make a new one.
class InterstitialAd {
public:
    explicit InterstitialAd(std::string unitId) : unitId_(std::move(unitId)) {}

    const std::string& unitId() const { return unitId_; }
    // Starts loading with a fresh request; see HouseAdLoad for when it is there.
    void loadAd(const AdRequest& request);
    // True once loaded, until shown or destroyed.
    bool isLoaded() const;
    // Puts the loaded ad up full screen (recorded as "interstitial"). Returns false, showing
    // nothing, when it is not loaded or another full-screen ad is up.
    bool show();
    // Lets go of the ad; an ad already up stays until it closes.
    void destroy() { destroyed_ = true; }

private:
    std::string unitId_;
    HouseAdLoad load_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
