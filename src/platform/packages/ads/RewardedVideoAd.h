#pragma once
#include <string>

#include "platform/core/CallbackList.h"
#include "platform/packages/ads/AdRequest.h"
#include "platform/packages/ads/HouseAds.h"

namespace engine {

// What watching a rewarded video to its end earns.
struct AdReward {
    std::string type = "Reward";
    double amount = 1;
};

// The ad network's rewarded-video service (one per process): load, show, and a reward for a video
// watched to its end.
class RewardedVideoAd {
public:
    static RewardedVideoAd& instance();

    // Starts loading a video for `unitId` with a fresh request; see HouseAdLoad.
    void loadAd(const AdRequest& request, const std::string& unitId);
    // True once a video is loaded, until it is shown.
    bool isLoaded() const;
    // Puts the loaded video up full screen (recorded as "rewarded"); the reward callbacks run when
    // it ran its full time, not when dismissed early. Returns false, showing nothing, when no video
    // is loaded or another full-screen ad is up.
    bool show();

    CallbackList<const AdReward&> onRewarded;
    // Run when the video closes, rewarded or not.
    CallbackList<> onClosed;

private:
    RewardedVideoAd() = default;
    HouseAdLoad load_;
    bool shown_ = false;
};

}  // namespace engine
