#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/packages/ads/AdRequest.h"

namespace engine {

class HouseAdBanner;

enum class AdSize { Banner, MediumRectangle };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner of the ad network. Loading it puts its object "HouseAdBanner" in the persistent scene;
// once loaded it shows itself unless hidden. Each appearance is recorded as "banner".
class BannerView {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);

    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    // Starts loading (again) with a fresh request; see HouseAdLoad for when it is there.
    void loadAd(const AdRequest& request);
    // Shows the banner once it is loaded (at once when it already is).
    void show();
    // Takes the banner off the screen until show().
    void hide();
    // Takes the banner away for good; the handle then does nothing.
    void destroy();

    bool isLoaded() const;
    bool isShowing() const;
    bool isDestroyed() const { return destroyed_; }

private:
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    Ref<HouseAdBanner> banner_;
    bool hidden_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
