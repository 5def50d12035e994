#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// How a video ad ended.
enum class ShowResult { Failed, Skipped, Finished };

// The video-ad SDK (process-wide). After initialize, a video is ready HouseAds::kLoadSeconds of
// real time later (and again that long after each video closes) while the device is online and
// house ads are ready.
class VideoAds {
public:
    static bool isInitialized();
    // Starts the SDK for `gameId`; a second call is ignored.
    static void initialize(const std::string& gameId, bool testMode = false);
    static const std::string& gameId();
    // Whether a video can be shown now (the placement is not told apart).
    static bool isReady(const std::string& placementId = "");
    // Shows a video full screen (recorded as "video"); `onResult` learns Finished when it ran its
    // full time, Skipped when dismissed early, Failed at once when no video was ready.
    static void show(const std::string& placementId = "", std::function<void(ShowResult)> onResult = {});
    // The outcome the next shown video reports whatever the viewer does: Failed at once (nothing
    // shown), Skipped or Finished when it closes. nullopt (the default) reports what happened.
    // One video uses it up.
    static void setNextOutcome(std::optional<ShowResult> outcome);
    // Forgets the initialisation and the next outcome (as a fresh start of the app).
    static void reset();
};

}  // namespace engine
