/*
 * Runs a banner ad through a handle, BannerView, and a component in the scene, HouseAdBanner. The
 * handle creates the component on the first load and passes on its hidden flag; the component
 * checks each update whether the load is due, then turns its panel on and records the appearance.
 * Hiding and reloading turn the panel off again, and destroying the handle ends both.
 */
#include "platform/packages/ads/BannerView.h"

#include "platform/core/GameObject.h"
#include "platform/packages/ads/AdCanvas.h"
#include "platform/packages/ads/HouseAdBanner.h"

namespace engine {

namespace {

// The anchor, and pivot, that put a banner in that corner or edge of the screen.
Vector2 anchorOf(AdPosition p) {
    // The same point serves as anchor and pivot, so the panel touches the screen edge from inside:
    // at {1, 1} its top right corner lies on the screen's.
    switch (p) {
        case AdPosition::Top:
            return {0.5f, 1};
        case AdPosition::Bottom:
            return {0.5f, 0};
        case AdPosition::TopLeft:
            return {0, 1};
        case AdPosition::TopRight:
            return {1, 1};
        case AdPosition::BottomLeft:
            return {0, 0};
        case AdPosition::BottomRight:
            return {1, 0};
        case AdPosition::Center:
            break;
    }
    return {0.5f, 0.5f};
}

}  // namespace

void HouseAdBanner::setShowing(bool on) {
    showing_ = on;
    // Only the child is switched; the component's own object stays as it is, so update() can go on
    // checking the load.
    if (Transform* strip = transform().find("Panel")) strip->gameObject()->setActive(on);
}

void HouseAdBanner::refresh() {
    // The showing_ test limits the record to one entry per appearance, though this runs on each
    // update. Hiding and showing again counts as a new one.
    if (showing_ || hidden_ || !load_.loaded()) return;
    setShowing(true);
    HouseAds::recordShown("banner");
}

void HouseAdBanner::update() {
    refresh();
}

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::loadAd(const AdRequest&) {
    if (destroyed_) return;
    // A repeated load reuses the object and only restarts the timer.
    if (!banner_) {
        GameObject* object = createAdCanvas("HouseAdBanner");
        Vector2 at = anchorOf(position_);
        Vector2 pixels = size_ == AdSize::MediumRectangle ? Vector2{300, 250} : Vector2{320, 50};
        addAdPanel(&object->transform(), at, at, at, pixels, Color{0.1f, 0.1f, 0.12f, 1}, tr("ads.label"),
                   18);
        banner_ = object->addComponent<HouseAdBanner>();
        banner_->size = size_;
        banner_->position = position_;
    }
    // The new panel starts out active, and a reloaded one may be on screen, so it is turned off
    // until this load is there. If the load fails, it stays off until loadAd() is called again.
    banner_->setShowing(false);
    banner_->hidden_ = hidden_;
    banner_->load_.start();
}

void BannerView::show() {
    if (destroyed_) return;
    // Kept in the handle too, so that show() or hide() before the first load still counts when the
    // banner is made.
    hidden_ = false;
    if (!banner_) return;
    banner_->hidden_ = false;
    banner_->refresh();
}

void BannerView::hide() {
    if (destroyed_) return;
    // A running load is not stopped; it can finish while the banner is hidden.
    hidden_ = true;
    if (!banner_) return;
    banner_->hidden_ = true;
    banner_->setShowing(false);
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
