/*
 * Keeps one controller alive across scenes and drives banners, interstitials and video ads through
 * it. Instance() finds or builds the controller, awake() settles which copy stays, and start()
 * requests the first ads. The public operations then test the network, and many also the stored
 * switch, before they touch an ad. An interstitial is used up by showing it, so the operations
 * that show one request the next straight afterwards. LevelPauseCompletePanel() wraps the ad break
 * of CompleteAds() in a routine that raises and lowers the loading overlay.
 */
#include "ads/AdsController.h"

#include "ads/AdsConfig.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Time.h"
#include "platform/data/Resources.h"
#include "platform/packages/ads/VideoAds.h"
#include "platform/packages/device/AndroidClass.h"
#include "platform/packages/device/Device.h"

namespace {

// Exclusive bound: a device with exactly 2000 MB still counts as having enough memory for a video
// ad.
constexpr int kLowMemoryMb = 2000;
constexpr const char* kVideoRefusedApiLevel = "27";

// Takes the pointer by reference and leaves it null, which is how ShowBanner() and
// ShowBannerNative() know that a new banner must be requested. An empty pointer is fine.
void takeAway(std::unique_ptr<engine::BannerView>& banner) {
    if (!banner) return;
    banner->destroy();
    banner.reset();
}

}  // namespace

const engine::ClassOperations<AdsController>& AdsController::classOperations() {
    using Ops = engine::ClassOperations<AdsController>;
    // Built on the first call and shared by all controllers. The strings are the names callers
    // look up, so renaming a method must leave its string alone unless those callers change too.
    static const Ops ops{
        Ops::op("Initialize", &AdsController::Initialize),
        Ops::op("SetUpTestIDs", &AdsController::SetUpTestIDs),
        Ops::op("PeltoAds", &AdsController::PeltoAds),
        Ops::op("LevelPauseCompletePanel", &AdsController::LevelPauseCompletePanel),
        Ops::op("LoadNativeBanner", &AdsController::LoadNativeBanner),
        Ops::op("DestroyBanner", &AdsController::DestroyBanner),
        Ops::op("ShowBanner", &AdsController::ShowBanner),
        Ops::op("HideBanner", &AdsController::HideBanner),
        Ops::op("ShowBannerNative", &AdsController::ShowBannerNative),
        Ops::op("HideBannerNative", &AdsController::HideBannerNative),
        Ops::op("ShowInterstitial", &AdsController::ShowInterstitial),
        Ops::op("ShowInterstitialWatchVideo", &AdsController::ShowInterstitialWatchVideo),
        Ops::op("ShowRewaredVideo", &AdsController::ShowRewaredVideo),
        Ops::op("CompleteAds", &AdsController::CompleteAds),
    };
    return ops;
}

AdsController::AdsController() {
    bindOperations(classOperations());
    // Looks the overlay up at each call instead of capturing it, so the list is empty once the
    // overlay is gone.
    registerObjectField("_LoadingScreen", [this] {
        std::vector<engine::GameObject*> out;
        if (engine::GameObject* g = _LoadingScreen.get()) out.push_back(g);
        return out;
    });
}

AdsController* AdsController::Instance() {
    if (AdsController* live = _instance.get()) return live;
    for (AdsController* found : engine::GameObject::findObjectsOfType<AdsController>()) {
        // A copy that awake() has rejected can still turn up in the search; adopting it would
        // leave _instance pointing at an object about to vanish.
        if (found->gameObject()->isDestroying()) continue;
        _instance = found;
        return found;
    }
    const auto prefab = engine::Resources::load<engine::Prefab>("AdsController");
    if (!prefab) {
        engine::Log::error("AdsController: the template \"AdsController\" is missing; no ads");
        return nullptr;
    }
    engine::GameObject* root = engine::instantiate(*prefab);
    AdsController* made = root->getComponentInChildren<AdsController>(true);
    if (!made) {
        engine::Log::error("AdsController: the template \"AdsController\" holds no controller; no ads");
        // Removes the useless copy. _instance stays unset, so the next call to Instance() tries
        // again and logs again.
        engine::GameObject::destroy(root);
        return nullptr;
    }
    // awake() makes the same two settings; repeating them here means the caller gets a registered,
    // lasting controller without relying on awake() having run already.
    _instance = made;
    engine::GameObject::dontDestroyOnLoad(root);
    return made;
}

void AdsController::OutputMessage(std::string message) {
    outputMessage = std::move(message);
}

int AdsController::getSDKInt() {
    engine::AndroidClass version("android.os.Build$VERSION");
    const int level = version.getStaticInt("SDK_INT");
    version.dispose();
    return level;
}

void AdsController::awake() {
    // The test against this matters because Instance() may have stored this very controller before
    // it woke; without it the controller would destroy itself.
    if (AdsController* live = _instance.get(); live && live != this) {
        engine::GameObject::destroy(gameObject());
        return;
    }
    _instance = this;
    engine::GameObject::dontDestroyOnLoad(gameObject());
}

void AdsController::start() {
    if (_instance.get() != this) return;  // a later copy, on its way out
    _API_Level = std::to_string(getSDKInt());
    showLoadingScreen(false);
    RequestBanner();
    RequestInterstitial();
    // The SDK outlives any one controller's start, so it is initialized only if nobody has done it
    // yet.
    if (!engine::VideoAds::isInitialized()) engine::VideoAds::initialize(PeltoID, false);
    // Written only when missing, so a stored choice to turn ads off survives the next start.
    if (!keys::isAdsPlay.exists()) keys::isAdsPlay.set(0);
}

// Releases the ads without asking for the switch or the network, unlike DestroyBanner(), which
// does nothing offline or with ads off.
void AdsController::onDestroy() {
    takeAway(bannerView);
    takeAway(NativebannerView);
    if (interstitial) interstitial->destroy();
    interstitial.reset();
}

bool AdsController::adsOn() const {
    return keys::isAdsPlay.get() == 0;
}

bool AdsController::CheckInternet() const {
    const engine::NetworkReachability r = engine::Device::reachability();
    return r == engine::NetworkReachability::ViaCarrierData ||
           r == engine::NetworkReachability::ViaLocalAreaNetwork;
}

void AdsController::Initialize() {}

// Changes only the stored ids. Ads already requested keep the old ones; the next request of each
// kind picks up the new.
void AdsController::SetUpTestIDs() {
    const AdsConfig config = adsConfig();
    BannerID = config.TestBannerID;
    InterstitialID = config.TestInterstitialID;
    RewardedVideoID = config.TestRewardedVideoID;
    PeltoID = config.TestPeltoID;
}

void AdsController::PeltoAds() {
    if (adsOn() && CheckInternet() && engine::VideoAds::isReady()) engine::VideoAds::show();
}

// Only the network is tested here. The switch is tested later in CompleteAds(), so with ads off
// the overlay still comes and goes.
void AdsController::LevelPauseCompletePanel() {
    if (CheckInternet()) startRoutine(SHowAds());
}

void AdsController::RequestBanner() {
    if (!adsOn() || !CheckInternet()) return;
    // The old banner is destroyed before its replacement is made, so two never exist side by side.
    takeAway(bannerView);
    bannerView =
        std::make_unique<engine::BannerView>(BannerID, engine::AdSize::Banner, engine::AdPosition::TopRight);
    bannerView->loadAd(request());
}

void AdsController::RequestBannerNative() {
    if (!adsOn() || !CheckInternet()) return;
    takeAway(NativebannerView);
    NativebannerView = std::make_unique<engine::BannerView>(BannerID, engine::AdSize::MediumRectangle,
                                                            _NativeBannerPostions);
    NativebannerView->loadAd(request());
}

void AdsController::LoadNativeBanner() {
    if (NativebannerView) NativebannerView->loadAd(request());
}

// Leaves the switch out because ShowInterstitialWatchVideo() works with ads off too. Any
// interstitial held is discarded, loaded or not, so callers must show first and request second.
void AdsController::RequestInterstitial() {
    if (!CheckInternet()) return;
    if (interstitial) interstitial->destroy();
    interstitial = std::make_unique<engine::InterstitialAd>(InterstitialID);
    interstitial->loadAd(request());
}

void AdsController::RequestRewardBasedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->loadAd(request(), RewardedVideoID);
}

void AdsController::DestroyBanner() {
    if (adsOn() && CheckInternet()) takeAway(bannerView);
}

void AdsController::ShowBanner() {
    if (!adsOn() || !CheckInternet()) return;
    if (bannerView) {
        bannerView->show();
    } else {
        RequestBanner();
    }
}

void AdsController::HideBanner() {
    if (adsOn() && CheckInternet() && bannerView) bannerView->hide();
}

void AdsController::ShowBannerNative() {
    if (!adsOn() || !CheckInternet()) return;
    if (NativebannerView) {
        NativebannerView->show();
    } else {
        RequestBannerNative();
    }
    // The standard banner is hidden, not destroyed, so HideBannerNative() can bring it back
    // without a new request.
    HideBanner();
}

void AdsController::HideBannerNative() {
    if (!adsOn() || !CheckInternet()) return;
    if (NativebannerView) NativebannerView->hide();
    ShowBanner();
}

void AdsController::ShowInterstitial() {
    if (!adsOn() || !CheckInternet()) return;
    if (interstitial && interstitial->isLoaded()) interstitial->show();
    RequestInterstitial();
}

bool AdsController::ShowInterstitialWatchVideo() {
    if (!CheckInternet()) return false;
    // The result is taken before the request below replaces the ad. show() is reached only with a
    // loaded ad, and its own answer decides whether the caller sees true.
    const bool shown = interstitial && interstitial->isLoaded() && interstitial->show();
    RequestInterstitial();
    return shown;
}

void AdsController::ShowRewaredVideo() {
    if (!rewardBasedVideo) return;
    if (rewardBasedVideo->isLoaded()) {
        rewardBasedVideo->show();
        RequestRewardBasedVideo();
    } else {
        RequestInterstitial();
    }
}

bool AdsController::isRewaredVideo() const {
    return rewardBasedVideo && rewardBasedVideo->isLoaded();
}

void AdsController::RewaredVideoResult(engine::RewardedVideoAd*, const engine::AdReward&) {
    rewardFunction.invoke();
}

// Picks one way to fill the break, in order. With no interstitial loaded, a 1500 MB device goes to
// ShowInterstitial(), which then normally just requests one, and never reaches the video; a 3000
// MB device shows a ready video unless its API level is 27.
void AdsController::CompleteAds() {
    if (adsOn() && CheckInternet()) {
        if (interstitial && interstitial->isLoaded()) {
            interstitial->show();
            RequestInterstitial();
        } else if (engine::Device::systemMemoryMb() < kLowMemoryMb) {
            ShowInterstitial();
        } else if (engine::VideoAds::isReady()) {
            if (std::to_string(getSDKInt()) != kVideoRefusedApiLevel) {
                engine::VideoAds::show();
            } else {
                RequestInterstitial();
            }
        } else {
            RequestInterstitial();
        }
    }
    // Outside the condition, so game time runs again even when ads are off or the device is
    // offline.
    engine::Time::setTimeScale(1);
}

engine::Routine AdsController::SHowAds() {
    // Real seconds: the pause dialog that asks for this ad stops game time while the cover is up.
    showLoadingScreen(true);
    co_await engine::realSeconds(0.25);
    CompleteAds();
    engine::Time::setTimeScale(1);
    // Together with the first wait the overlay stays up for 0.25 + 1.25 = 1.5 real seconds.
    co_await engine::realSeconds(1.25);
    showLoadingScreen(false);
}

void AdsController::showLoadingScreen(bool on) {
    if (engine::GameObject* screen = _LoadingScreen.get()) screen->setActive(on);
}
