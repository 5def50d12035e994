/*
 * Simulates an ad service with the game's own ads. Loads are only a due time compared with the
 * unscaled clock, while a full-screen ad is an overlay object that present() builds and starts. A
 * click, the "Dismiss" operation or the timer routine all end in close(), which reports once to
 * the caller. The ready flag, the current overlay and the list of shown placements are shared by
 * the whole process.
 */
#include "platform/packages/ads/HouseAds.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/packages/ads/AdCanvas.h"
#include "platform/packages/ads/HouseAdOverlay.h"
#include "platform/packages/device/Device.h"

namespace engine {
namespace {

bool g_ready = true;
Ref<HouseAdOverlay> g_overlay;

std::vector<std::string>& shownList() {
    static std::vector<std::string> shown;
    return shown;
}

}  // namespace

bool HouseAds::ready() {
    return g_ready;
}

void HouseAds::setReady(bool on) {
    g_ready = on;
}

bool HouseAds::canFill() {
    return g_ready && Device::online();
}

// A closed overlay counts as gone even if its object still exists, so an onClose callback can
// present the next ad straight away.
HouseAdOverlay* HouseAds::overlay() {
    HouseAdOverlay* o = g_overlay.get();
    return o && !o->closed() ? o : nullptr;
}

bool HouseAds::present(const std::string& placement, std::function<void(bool)> onClose) {
    // A refused call leaves `onClose` uncalled; the caller learns of it from the return value
    // alone.
    if (overlay()) return false;
    GameObject* object = createAdCanvas("HouseAdOverlay");
    addAdPanel(&object->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, Color{0.05f, 0.05f, 0.08f, 0.95f},
               tr("ads.label"), 48);
    HouseAdOverlay* ad = object->addComponent<HouseAdOverlay>();
    g_overlay = ad;
    recordShown(placement);
    ad->begin(placement, std::move(onClose));
    return true;
}

bool HouseAds::dismiss() {
    HouseAdOverlay* o = overlay();
    if (!o) return false;
    o->dismiss();
    return true;
}

void HouseAds::recordShown(const std::string& placement) {
    shownList().push_back(placement);
    Log::info("ad shown: " + placement);
}

std::vector<std::string> HouseAds::takeShown() {
    std::vector<std::string> out = std::move(shownList());
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    shownList().clear();
    return out;
}

void HouseAdLoad::start() {
    // Availability is checked only here; going offline later does not spoil a running load.
    // Started at 10 s, it is there from 11 s; a failed one keeps readyAt at -1.
    failed = !HouseAds::canFill();
    readyAt = failed ? -1 : Time::unscaledTime() + HouseAds::kLoadSeconds;
}

bool HouseAdLoad::loaded() const {
    // The small tolerance keeps rounding in the clock sums from delaying a load that is just due.
    return !failed && readyAt >= 0 && Time::unscaledTime() + 1e-6 >= readyAt;
}

const engine::ClassOperations<HouseAdOverlay>& HouseAdOverlay::classOperations() {
    using Ops = engine::ClassOperations<HouseAdOverlay>;
    static const Ops ops{
        Ops::op("Dismiss", &HouseAdOverlay::dismiss),
    };
    return ops;
}

HouseAdOverlay::HouseAdOverlay() {
    bindOperations(classOperations());
}

double HouseAdOverlay::shownSeconds() const {
    return Time::unscaledTime() - shownAt_;
}

void HouseAdOverlay::begin(std::string placement, std::function<void(bool)> onClose) {
    placement_ = std::move(placement);
    onClose_ = std::move(onClose);
    shownAt_ = Time::unscaledTime();
    startRoutine(runOut());
}

Routine HouseAdOverlay::runOut() {
    // Waits in real time, so pausing or slowing the game does not hold the ad up.
    co_await realSeconds(HouseAds::kShowSeconds);
    close(true);
}

void HouseAdOverlay::dismiss() {
    // Dismissed after 1.2 s it reports false; at 3 s or later it reports true, even if the routine
    // has not resumed yet.
    close(shownSeconds() + 1e-6 >= HouseAds::kShowSeconds);
}

void HouseAdOverlay::onPointerClick(PointerEventData&) {
    dismiss();
}

void HouseAdOverlay::onDestroy() {
    closed_ = true;  // taken away from outside (the app is ending): no one is told
    onClose_ = nullptr;
}

// The first caller wins; a later click or the timer finds closed_ set and does nothing. The
// callback moves to a local before the object is destroyed, because onDestroy() clears the member,
// and it runs last so that nothing here touches the overlay after it.
void HouseAdOverlay::close(bool watchedToEnd) {
    if (closed_) return;
    closed_ = true;
    auto onClose = std::move(onClose_);
    onClose_ = nullptr;
    if (gameObject() && !gameObject()->isDestroying()) GameObject::destroy(gameObject());
    if (onClose) onClose(watchedToEnd);
}

}  // namespace engine
