#include "platform/packages/ads/BannerView.h"

#include "platform/core/GameObject.h"
#include "platform/packages/ads/HouseAdBanner.h"

namespace engine {

void HouseAdBanner::refresh() {
    if (showing_ || hidden_ || !load_.loaded()) return;
    showing_ = true;
    HouseAds::recordShown("banner");
}

void HouseAdBanner::update() {
    refresh();
}

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::loadAd(const AdRequest&) {
    if (destroyed_) return;
    if (!banner_) {
        GameObject* object = GameObject::create("HouseAdBanner");
        GameObject::dontDestroyOnLoad(object);
        banner_ = object->addComponent<HouseAdBanner>();
        banner_->size = size_;
        banner_->position = position_;
    }
    banner_->showing_ = false;
    banner_->hidden_ = hidden_;
    banner_->load_.start();
}

void BannerView::show() {
    if (destroyed_) return;
    hidden_ = false;
    if (!banner_) return;
    banner_->hidden_ = false;
    banner_->refresh();
}

void BannerView::hide() {
    if (destroyed_) return;
    hidden_ = true;
    if (!banner_) return;
    banner_->hidden_ = true;
    banner_->showing_ = false;
}

void BannerView::destroy() {
    destroyed_ = true;
    if (banner_) GameObject::destroy(banner_->gameObject());
    banner_.reset();
}

bool BannerView::isLoaded() const {
    return banner_ && banner_->loaded();
}

bool BannerView::isShowing() const {
    return banner_ && banner_->showing();
}

}  // namespace engine
