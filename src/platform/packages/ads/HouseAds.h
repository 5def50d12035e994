#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

class HouseAdOverlay;

// The game's own ("house") ads behind both ad SDKs: whether ads can be had, the full-screen ad on
// show, and the record of what was shown. Process-wide.
class HouseAds {
public:
    // Real seconds a load takes before the ad is there.
    static constexpr double kLoadSeconds = 1;
    // Real seconds a full-screen ad stays up unless dismissed.
    static constexpr double kShowSeconds = 3;

    // Whether the ad server has ads to give ("ads ready"); true until set.
    static bool ready();
    static void setReady(bool on);
    // True when a load started now would succeed: the device is online and ads are ready.
    static bool canFill();

    // Puts `placement`'s full-screen ad up: an object "HouseAdOverlay" in the persistent scene,
    // closed by dismiss() or after kShowSeconds of real time; `onClose` then learns whether it ran
    // its full time. Returns false, showing nothing, while another ad is up.
    static bool present(const std::string& placement, std::function<void(bool watchedToEnd)> onClose);
    // The full-screen ad that is up, nullptr when none.
    static HouseAdOverlay* overlay();
    // Closes the full-screen ad that is up (a press on it); false when none is up.
    static bool dismiss();

    // Records that a placement ("interstitial", "video", "rewarded", "banner") was shown.
    static void recordShown(const std::string& placement);
    // The placements shown since the last call, oldest first; empties the record.
    static std::vector<std::string> takeShown();
};

// When a load that starts now is there: kLoadSeconds of real time later, if it can be filled.
struct HouseAdLoad {
    double readyAt = -1;
    bool failed = false;

    // Starts a load now; it fails at once when the device is offline or ads are not ready.
    void start();
    bool started() const { return readyAt >= 0 || failed; }
    bool loaded() const;
};

}  // namespace engine
