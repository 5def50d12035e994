#pragma once
#include "platform/core/Component.h"
#include "platform/packages/ads/BannerView.h"
#include "platform/packages/ads/HouseAds.h"

namespace engine {

// The banner on its object "HouseAdBanner" (see BannerView); its child "Panel" is active while
// the banner shows.
class HouseAdBanner : public Behaviour {
public:
    static constexpr TypeName<HouseAdBanner> kTypeName{"HouseAdBanner"};

    AdSize size = AdSize::Banner;
    AdPosition position = AdPosition::TopRight;

    bool showing() const { return showing_; }
    bool loaded() const { return load_.loaded(); }

    void update() override;

private:
    friend class BannerView;
    // Shows the banner when it is loaded and not hidden, recording the appearance.
    void refresh();
    void setShowing(bool on);

    HouseAdLoad load_;
    bool hidden_ = false;
    bool showing_ = false;
};

}  // namespace engine
