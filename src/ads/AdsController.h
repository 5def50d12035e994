#pragma once
#include <memory>
#include <string>

#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/packages/ads/BannerView.h"
#include "platform/packages/ads/InterstitialAd.h"
#include "platform/packages/ads/RewardedVideoAd.h"
#include "platform/ui/UiEvent.h"

// The one way the game shows ads: banners, interstitials, the video ad after a task, and whether
// the device is online. Its object survives scene loads; everyone reaches it through Instance().
// The stored switch "isAdsPlay" (0 = ads on) turns off the placements that say so.
class AdsController : public engine::Behaviour {
public:
    static constexpr engine::TypeName<AdsController> kTypeName{"AdsController"};

    AdsController();

    // The live controller; reads as none once it is gone.
    static inline engine::ClassWide<engine::Ref<AdsController>> _instance;

    engine::UiEvent<> rewardFunction{"rewardFunction"};
    bool TestIds = false;
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedVideoID;
    std::string PeltoID;
    engine::AdPosition _BannerPostions = engine::AdPosition::TopRight;
    engine::AdPosition _NativeBannerPostions = engine::AdPosition::Bottom;
    engine::Ref<engine::GameObject> _LoadingScreen;
    std::unique_ptr<engine::BannerView> bannerView;
    std::unique_ptr<engine::BannerView> NativebannerView;
    std::unique_ptr<engine::InterstitialAd> interstitial;
    engine::RewardedVideoAd* rewardBasedVideo = nullptr;  // not connected: its operations do nothing
    float deltaTime = 0;
    static inline engine::ClassWide<std::string> outputMessage;
    std::string _API_Level;

    // Returns the live controller, else the first one in the loaded scenes, else the one on a new
    // copy of the template "AdsController"; nullptr (logged) only when that template is missing.
    static AdsController* Instance();
    // Sets outputMessage; nothing reads it.
    static void OutputMessage(std::string message);
    // Returns the device's Android API level, read through the Android class bridge.
    static int getSDKInt();

    // The first controller to wake becomes _instance and keeps its object across scene loads; a
    // later one destroys its own object.
    void awake() override;
    // Reads the API level, hides the overlay, requests a banner and an interstitial, starts the
    // video-ad SDK and creates "isAdsPlay" as 0 when it is missing.
    void start() override;
    void onDestroy() override;

    // Does nothing; calling it through Instance() makes sure the controller exists.
    void Initialize();
    // Switches the ids to the configuration's test values; nothing in the game calls it.
    void SetUpTestIDs();
    // Switch on, online and a video ready: shows a video ad.
    void PeltoAds();
    // Online: starts the SHowAds routine (overlay, ad break, overlay gone 1.5 real seconds later).
    void LevelPauseCompletePanel();
    // If the medium-rectangle banner exists, loads it again with a fresh request.
    void LoadNativeBanner();
    // Switch on and online: takes the standard banner away.
    void DestroyBanner();
    // Switch on and online: shows the standard banner, requesting one when there is none.
    void ShowBanner();
    // Switch on and online: hides the standard banner.
    void HideBanner();
    // Switch on and online: shows the medium-rectangle banner (requesting one when there is none)
    // and hides the standard one.
    void ShowBannerNative();
    // Switch on and online: hides the medium-rectangle banner and shows the standard one.
    void HideBannerNative();
    // Switch on and online: shows the loaded interstitial if there is one, then requests the next.
    void ShowInterstitial();
    // Online, whatever the switch: shows the loaded interstitial and returns true, else returns
    // false; either way requests the next one. Offline returns false.
    bool ShowInterstitialWatchVideo();
    // Shows the loaded rewarded video and requests the next, else requests an interstitial;
    // nothing while no rewarded-video service is connected.
    void ShowRewaredVideo();
    // True when a rewarded-video service is connected and has a video loaded.
    bool isRewaredVideo() const;
    // Runs rewardFunction.
    void RewaredVideoResult(engine::RewardedVideoAd* sender, const engine::AdReward& reward);
    // True when the network is reachable through carrier data or a local area network.
    bool CheckInternet() const;
    // The ad break after a finished task: an interstitial when one is loaded, else (with 2000 MB
    // of memory or more) a video ad except on API level 27; the time scale is 1 afterwards.
    void CompleteAds();

private:
    bool adsOn() const;
    void RequestBanner();
    void RequestBannerNative();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    engine::AdRequest request() const { return {}; }
    engine::Routine SHowAds();
    void showLoadingScreen(bool on);

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<AdsController>& classOperations();
};
