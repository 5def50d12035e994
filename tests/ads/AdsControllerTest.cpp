/*
 * Checks the ad controller from its creation to its single surviving instance: start-up,
 * interstitials, banners, videos, the ad break routine and the stored on/off switch. Tests set up
 * a simulated device and ad services, call the controller, and compare the list of ads shown.
 * Reading that list empties it, so each comparison covers only what happened since the last one.
 * Loads take about a second of frames, which is why tests wait 1.1 seconds before expecting an ad
 * to be ready, and close the ad that is up before showing another.
 */
#include "ads/AdsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsConfig.h"
#include "ads/InitializeAds.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/data/PreferenceStore.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/ads/VideoAds.h"
#include "platform/packages/device/Device.h"

namespace {

using engine::Device;
using engine::GameObject;
using engine::HouseAds;
using engine::Prefs;
using engine::VideoAds;

// A fresh device (online, API level 30, 4096 MB), an empty store and no controller yet.
class AdsTest : public ::testing::Test {
protected:
    // The templates are registered but no controller is made, so a test can still change the
    // device or the stored switch before the controller starts.
    void SetUp() override {
        reset();
        registerAdsResources();
    }
    void TearDown() override { reset(); }

    // Runs before and after each test because this state is shared by the whole process. A time
    // scale left at 0 or a stored switch would otherwise reach the next test.
    static void reset() {
        engine::resetClassWideState();
        Prefs::shutdown();
        Device::reset();
        HouseAds::setReady(true);
        VideoAds::reset();
        HouseAds::takeShown();
        engine::Time::setTimeScale(1);
    }

    // The controller from its template, started and with its first loads done.
    AdsController* startController() {
        // The first frame runs the controller's start, which requests the ads. The wait then
        // covers their loading.
        AdsController* ads = AdsController::Instance();
        engine.frame(1 / 60.0f);
        wait(1.1);
        return ads;
    }
    // Adding 0.5 rounds to the nearest frame, so that a product just below a whole number does not
    // lose one: 1.1 seconds gives 66 frames.
    void wait(double seconds) { engine.runFrames(static_cast<int>(seconds * 60 + 0.5)); }

    // The full-screen ads shown since the last call (banners left out).
    static std::vector<std::string> fullScreenAds() {
        // Taking the list also drops the banner entries from it, so a test that cares about
        // banners must read HouseAds directly.
        std::vector<std::string> shown = HouseAds::takeShown();
        std::erase(shown, "banner");
        return shown;
    }
    // Lets the full-screen ad that is up run out.
    void closeAd() {
        // The extra frame lets the controller and the ad service act on the dismissal before the
        // test goes on.
        HouseAds::dismiss();
        engine.frame(1 / 60.0f);
    }

    engine::Engine engine;
};

using Shown = std::vector<std::string>;

// Separates what exists right after Instance(), namely the IDs and the hidden loading screen, from
// what needs the first frame, and that from what needs the load time.
TEST_F(AdsTest, InstanceMakesTheControllerFromItsTemplateAndStartSetsItUp) {
    AdsController* ads = AdsController::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(AdsController::Instance(), ads);
    EXPECT_EQ(ads->gameObject()->name(), "AdsController(Clone)");
    // The persistent scene keeps the controller alive when another scene is loaded.
    EXPECT_EQ(ads->gameObject()->scene(), &engine::SceneManager::persistentScene());

    const AdsConfig config = adsConfig();
    EXPECT_FALSE(config.BannerID.empty());
    EXPECT_EQ(ads->BannerID, config.BannerID);
    EXPECT_EQ(ads->InterstitialID, config.InterstitialID);
    EXPECT_EQ(ads->RewardedVideoID, config.RewardedVideoID);
    EXPECT_EQ(ads->PeltoID, config.PeltoID);
    ASSERT_TRUE(ads->_LoadingScreen);
    EXPECT_FALSE(ads->_LoadingScreen->activeSelf());

    engine.frame(1 / 60.0f);
    EXPECT_EQ(ads->_API_Level, "30");
    EXPECT_TRUE(Prefs::hasKey("isAdsPlay"));
    // The default of -1 differs from the expected 0, so a value that was never stored could not
    // pass.
    EXPECT_EQ(Prefs::getInt("isAdsPlay", -1), 0);
    EXPECT_TRUE(VideoAds::isInitialized());
    EXPECT_EQ(VideoAds::gameId(), ads->PeltoID);
    ASSERT_TRUE(ads->bannerView && ads->interstitial);
    EXPECT_EQ(ads->bannerView->position(), engine::AdPosition::TopRight);
    EXPECT_EQ(ads->bannerView->size(), engine::AdSize::Banner);

    wait(1.1);
    EXPECT_TRUE(ads->bannerView->isShowing());
    EXPECT_TRUE(ads->interstitial->isLoaded());
    EXPECT_EQ(fullScreenAds(), Shown{});
}

// The value 2 differs from the 0 that start stores for a new player, so an overwrite would show.
TEST_F(AdsTest, StoredSwitchIsCreatedOnlyWhenMissing) {
    Prefs::setInt("isAdsPlay", 2);
    startController();
    EXPECT_EQ(Prefs::getInt("isAdsPlay"), 2);
}

// The level is read afresh on each call, while the controller keeps the one it found at start as
// text.
TEST_F(AdsTest, ApiLevelComesFromTheAndroidClassBridge) {
    for (int level : {27, 30, 21}) {
        Device::setApiLevel(level);
        EXPECT_EQ(AdsController::getSDKInt(), level);
    }
    Device::setApiLevel(27);
    EXPECT_EQ(startController()->_API_Level, "27");
}

TEST_F(AdsTest, CheckInternetFollowsReachability) {
    AdsController* ads = startController();
    const struct {
        engine::NetworkReachability reach;
        bool online;
    } cases[] = {{engine::NetworkReachability::NotReachable, false},
                 {engine::NetworkReachability::ViaCarrierData, true},
                 {engine::NetworkReachability::ViaLocalAreaNetwork, true}};
    for (const auto& c : cases) {
        Device::setReachability(c.reach);
        EXPECT_EQ(ads->CheckInternet(), c.online);
    }
}

// Showing an interstitial uses it up: the controller at once holds a different object that is
// still loading. A second call before that load ends shows nothing, and a call after closing and
// waiting shows the new one.
TEST_F(AdsTest, ShowInterstitialShowsTheLoadedOneAndLoadsTheNext) {
    AdsController* ads = startController();
    const engine::InterstitialAd* first = ads->interstitial.get();

    ads->ShowInterstitial();
    EXPECT_EQ(fullScreenAds(), Shown{"interstitial"});
    ASSERT_TRUE(ads->interstitial);
    EXPECT_NE(ads->interstitial.get(), first);
    EXPECT_FALSE(ads->interstitial->isLoaded());

    ads->ShowInterstitial();  // the next one is still loading: nothing to show
    EXPECT_EQ(fullScreenAds(), Shown{});
    closeAd();
    wait(1.1);
    ads->ShowInterstitial();
    EXPECT_EQ(fullScreenAds(), Shown{"interstitial"});

    closeAd();
    wait(1.1);
    Device::setOnline(false);
    // Offline, the loaded interstitial must be neither shown nor replaced, so the pointer stays
    // the same.
    const engine::InterstitialAd* kept = ads->interstitial.get();
    ads->ShowInterstitial();
    EXPECT_EQ(fullScreenAds(), Shown{});
    EXPECT_EQ(ads->interstitial.get(), kept);
}

// A stored value of 1 means off. It is set before the controller starts, so that the start-up
// requests are covered too.
TEST_F(AdsTest, SwitchOffSilencesItsPlacementsOnly) {
    Prefs::setInt("isAdsPlay", 1);
    AdsController* ads = startController();
    EXPECT_FALSE(ads->bannerView) << "no banner is requested with the switch off";
    ASSERT_TRUE(ads->interstitial);
    EXPECT_TRUE(ads->interstitial->isLoaded()) << "interstitials are requested whatever the switch";

    // Starts from a paused game, to show that the calls below set time running again even though
    // they bring up no ad.
    engine::Time::setTimeScale(0);
    ads->ShowInterstitial();
    ads->ShowBanner();
    ads->ShowBannerNative();
    ads->PeltoAds();
    ads->CompleteAds();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    wait(1.1);
    // Reads the unfiltered list, since banners must be silent here as well.
    EXPECT_EQ(HouseAds::takeShown(), Shown{});
    EXPECT_FALSE(ads->bannerView);
    EXPECT_FALSE(ads->NativebannerView);
    EXPECT_EQ(Prefs::getInt("isAdsPlay"), 1);

    // The interstitial that stands in for a video does not look at the switch, so the one loaded
    // at start is shown.
    EXPECT_TRUE(ads->ShowInterstitialWatchVideo());
    EXPECT_EQ(fullScreenAds(), Shown{"interstitial"});
    closeAd();

    // With the switch off the routine still raises its cover and holds it for its usual time, up
    // at 1.4 seconds and gone at 1.6, but shows no ad.
    ads->LevelPauseCompletePanel();
    EXPECT_TRUE(ads->_LoadingScreen->activeSelf());
    wait(1.4);
    EXPECT_TRUE(ads->_LoadingScreen->activeSelf());
    wait(0.2);
    EXPECT_FALSE(ads->_LoadingScreen->activeSelf());
    EXPECT_EQ(fullScreenAds(), Shown{});
}

// The result is true only when an ad came up. The offline call leaves the loaded interstitial in
// place, so the first online call can show it and the next one finds its successor still loading.
TEST_F(AdsTest, WatchVideoInterstitialReportsWhetherOneWasShown) {
    AdsController* ads = startController();
    Device::setOnline(false);
    EXPECT_FALSE(ads->ShowInterstitialWatchVideo());
    Device::setOnline(true);
    EXPECT_TRUE(ads->ShowInterstitialWatchVideo());
    EXPECT_FALSE(ads->ShowInterstitialWatchVideo()) << "the next one is still loading";
    EXPECT_EQ(fullScreenAds(), Shown{"interstitial"});
}

// One ad break after a finished task.
struct CompleteCase {
    const char* name;
    // Off is applied by storing 1 after the controller has started, so the ads of the start are
    // already loaded.
    bool switchOn;
    bool online;
    // False drops the controller's interstitial altogether, as if none had been requested.
    bool interstitialLoaded;
    int memoryMb;
    bool videoReady;
    int apiLevel;
    // The full-screen ads of this one break, empty when none may be shown.
    Shown expected;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const CompleteCase& c, std::ostream* os) { *os << c.name; }
};

class CompleteAdsTest : public AdsTest, public ::testing::WithParamInterface<CompleteCase> {};

// The controller always starts under good conditions, and only then is the row applied. Each row
// therefore tests the decision made in CompleteAds and not a different start-up.
TEST_P(CompleteAdsTest, ShowsTheDocumentedAdAndRunsTheGameAgain) {
    const CompleteCase& c = GetParam();
    AdsController* ads = startController();
    if (!c.interstitialLoaded) ads->interstitial.reset();
    if (!c.videoReady) VideoAds::reset();
    if (!c.switchOn) Prefs::setInt("isAdsPlay", 1);
    Device::setOnline(c.online);
    Device::setSystemMemoryMb(c.memoryMb);
    Device::setApiLevel(c.apiLevel);
    // The game is paused before the break, so the check for 1 below proves that CompleteAds
    // resumed it, whichever ad came up.
    engine::Time::setTimeScale(0);

    ads->CompleteAds();

    EXPECT_EQ(fullScreenAds(), c.expected);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // An interstitial is requested whether one was just shown or there was nothing to show, as in
    // the row NoVideoReady. Rows that end in a video, are offline or have the switch off are not
    // checked for it.
    if (c.switchOn && c.online && c.expected != Shown{"video"}) {
        ASSERT_TRUE(ads->interstitial) << "the next interstitial is requested";
        EXPECT_FALSE(ads->interstitial->isLoaded());
    }
}

// A loaded interstitial wins whatever the memory or API level, as the row with 1500 MB and level
// 27 shows. Without one, a video needs at least 2000 MB, a level other than 27 and a ready video:
// 1999 gives nothing and 2000 gives the video.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompleteAdsTest,
    ::testing::Values(
        CompleteCase{"LoadedInterstitial", true, true, true, 4096, true, 30, {"interstitial"}},
        CompleteCase{"LoadedInterstitialOnOldDevice", true, true, true, 1500, true, 27, {"interstitial"}},
        CompleteCase{"VideoInstead", true, true, false, 4096, true, 30, {"video"}},
        CompleteCase{"ApiLevel27NeverVideo", true, true, false, 4096, true, 27, {}},
        CompleteCase{"LowMemoryNeverVideo", true, true, false, 1500, true, 30, {}},
        CompleteCase{"JustUnder2000", true, true, false, 1999, true, 30, {}},
        CompleteCase{"Exactly2000", true, true, false, 2000, true, 30, {"video"}},
        CompleteCase{"NoVideoReady", true, true, false, 4096, false, 30, {}},
        CompleteCase{"SwitchOff", false, true, true, 4096, true, 30, {}},
        CompleteCase{"Offline", true, false, true, 4096, true, 30, {}}),
    [](const ::testing::TestParamInfo<CompleteCase>& info) { return std::string(info.param.name); });

// An offline start requests neither banner nor interstitial but still initializes the videos, so
// the first break after reconnecting has only a video to offer.
TEST_F(AdsTest, OfflineAtStartThenOnlineGoesOnToTheVideo) {
    Device::setOnline(false);
    AdsController* ads = startController();
    EXPECT_FALSE(ads->bannerView);
    EXPECT_FALSE(ads->interstitial);
    EXPECT_TRUE(VideoAds::isInitialized());

    Device::setOnline(true);
    ads->CompleteAds();
    EXPECT_EQ(fullScreenAds(), Shown{"video"});
}

// The same start with 1500 MB rules out the video too. The break then shows nothing but requests
// an interstitial, which is ready 1.1 seconds later for the next break.
TEST_F(AdsTest, OfflineAtStartThenOnlineWithLittleMemoryOnlyRequestsAnInterstitial) {
    Device::setOnline(false);
    Device::setSystemMemoryMb(1500);
    AdsController* ads = startController();

    Device::setOnline(true);
    ads->CompleteAds();
    EXPECT_EQ(fullScreenAds(), Shown{});
    ASSERT_TRUE(ads->interstitial);
    wait(1.1);
    EXPECT_TRUE(ads->interstitial->isLoaded());
}

// The cover goes up at once, before any ad. The ad follows within 0.3 seconds, and the cover is
// still up at 1.4 seconds and gone by 1.6.
TEST_F(AdsTest, AdBreakRoutineCoversTheScreenAroundTheAd) {
    AdsController* ads = startController();
    ads->LevelPauseCompletePanel();
    EXPECT_TRUE(ads->_LoadingScreen->activeSelf());
    EXPECT_EQ(fullScreenAds(), Shown{});
    wait(0.3);
    EXPECT_EQ(fullScreenAds(), Shown{"interstitial"});
    wait(1.1);
    EXPECT_TRUE(ads->_LoadingScreen->activeSelf());
    wait(0.2);
    EXPECT_FALSE(ads->_LoadingScreen->activeSelf());

    closeAd();
    Device::setOnline(false);
    // Offline, the routine does not even raise the cover.
    ads->LevelPauseCompletePanel();
    EXPECT_FALSE(ads->_LoadingScreen->activeSelf());
}

// The two banners never share the screen in these steps: the standard one is hidden within the
// call that requests the native one, without waiting for its load, and comes back when the native
// one is hidden.
TEST_F(AdsTest, NativeBannerTakesTheStandardOnesPlaceAndGivesItBack) {
    AdsController* ads = startController();
    ASSERT_TRUE(ads->bannerView->isShowing());

    ads->ShowBannerNative();
    ASSERT_TRUE(ads->NativebannerView);
    EXPECT_EQ(ads->NativebannerView->size(), engine::AdSize::MediumRectangle);
    EXPECT_EQ(ads->NativebannerView->position(), ads->_NativeBannerPostions);
    EXPECT_FALSE(ads->bannerView->isShowing());
    wait(1.1);
    EXPECT_TRUE(ads->NativebannerView->isShowing());

    ads->HideBannerNative();
    EXPECT_FALSE(ads->NativebannerView->isShowing());
    EXPECT_TRUE(ads->bannerView->isShowing());
}

// Destroying drops the object itself, so ShowBanner has to request a new one, which needs the load
// time before it shows.
TEST_F(AdsTest, DestroyedBannerIsRequestedAgainOnShow) {
    AdsController* ads = startController();
    ads->DestroyBanner();
    EXPECT_FALSE(ads->bannerView);
    ads->ShowBanner();
    ASSERT_TRUE(ads->bannerView);
    wait(1.1);
    EXPECT_TRUE(ads->bannerView->isShowing());
}

// The second call comes while the first video is still up and must add nothing to the list.
TEST_F(AdsTest, VideoAdPlacementNeedsSwitchOnlineAndAReadyVideo) {
    AdsController* ads = startController();
    ads->PeltoAds();
    EXPECT_EQ(fullScreenAds(), Shown{"video"});
    ads->PeltoAds();  // the first is still up
    EXPECT_EQ(fullScreenAds(), Shown{});
}

// Asking for the rewarded video leaves the interstitial and the list of shown ads untouched. The
// result handler is therefore called directly, with a null sender, and must raise the reward event
// exactly once.
TEST_F(AdsTest, UnconnectedRewardedVideoDoesNothingAndTheResultRunsTheRewardEvent) {
    AdsController* ads = startController();
    const engine::InterstitialAd* before = ads->interstitial.get();
    ads->ShowRewaredVideo();
    EXPECT_FALSE(ads->isRewaredVideo());
    EXPECT_EQ(ads->interstitial.get(), before);
    EXPECT_EQ(fullScreenAds(), Shown{});

    int rewards = 0;
    ads->rewardFunction.addListener([&] { ++rewards; });
    ads->RewaredVideoResult(nullptr, engine::AdReward{});
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, TestIdsComeFromTheConfiguration) {
    AdsController* ads = startController();
    ads->SetUpTestIDs();
    const AdsConfig config = adsConfig();
    EXPECT_EQ(ads->BannerID, config.TestBannerID);
    EXPECT_EQ(ads->InterstitialID, config.TestInterstitialID);
    EXPECT_EQ(ads->RewardedVideoID, config.TestRewardedVideoID);
    EXPECT_EQ(ads->PeltoID, config.TestPeltoID);
    // Guards the checks above: if both sets of IDs were equal, they would pass without any switch
    // having happened.
    EXPECT_NE(ads->BannerID, config.BannerID);
}

// An unknown name falls back to Bottom and is named in the log, so a misspelt setting still gives
// a usable position.
TEST_F(AdsTest, BannerPositionNamesAreRead) {
    EXPECT_EQ(adPositionNamed("TopLeft"), engine::AdPosition::TopLeft);
    EXPECT_EQ(adPositionNamed("Center"), engine::AdPosition::Center);
    engine::LogCapture log;
    EXPECT_EQ(adPositionNamed("Sideways"), engine::AdPosition::Bottom);
    EXPECT_TRUE(log.contains("Sideways"));
}

// Counting the controllers shows that a copy is really gone, which comparing Instance() alone
// would not reveal.
int controllersLoaded() {
    return static_cast<int>(GameObject::findObjectsOfType<AdsController>(true).size());
}

// Both scenes carry a controller of their own. The first one moves to the persistent scene and so
// is still there when the second scene brings its copy.
TEST_F(AdsTest, LaterControllerDestroysItselfAndInstanceKeepsTheFirst) {
    engine::SceneManager::registerScene(
        "MainMenu", 1, [](engine::Scene&) { GameObject::create("Ads")->addComponent<AdsController>(); });
    engine::SceneManager::registerScene(
        "GamePlay", 2, [](engine::Scene&) { GameObject::create("Ads")->addComponent<AdsController>(); });
    engine::SceneManager::loadScene("MainMenu");
    engine.frame(1 / 60.0f);
    AdsController* first = AdsController::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->scene(), &engine::SceneManager::persistentScene());
    wait(1.1);
    HouseAds::takeShown();

    engine::SceneManager::loadScene("GamePlay");
    // Two frames leave time for the copy's start and its removal before the controllers are
    // counted.
    engine.frame(1 / 60.0f);
    engine.frame(1 / 60.0f);
    EXPECT_EQ(AdsController::Instance(), first);
    EXPECT_EQ(controllersLoaded(), 1);
    EXPECT_TRUE(first->bannerView->isShowing()) << "the copy's start must not replace the banner";
}

// In the first scene the Init object is created before the controller, yet that scene's own
// controller must be the one used. The name tells the cases apart: "Ads" came with the scene,
// "AdsController(Clone)" from the template.
TEST_F(AdsTest, InitializeAdsMakesSureAControllerExists) {
    engine::SceneManager::registerScene(
        "Empty", 0, [](engine::Scene&) { GameObject::create("Init")->addComponent<InitializeAds>(); });
    engine::SceneManager::registerScene("WithController", 1, [](engine::Scene&) {
        GameObject::create("Init")->addComponent<InitializeAds>();
        GameObject::create("Ads")->addComponent<AdsController>();
    });

    engine::SceneManager::loadScene("WithController");
    engine.frame(1 / 60.0f);
    // Reads the stored pointer directly, because Instance() would create a controller and so hide
    // that InitializeAds had not.
    ASSERT_NE(AdsController::_instance.get(), nullptr);
    EXPECT_EQ(AdsController::_instance->gameObject()->name(), "Ads");
    EXPECT_EQ(controllersLoaded(), 1);

    // Loading a scene would not remove the controller, which lives on across scenes, so it is
    // destroyed here for the empty scene to begin without one.
    GameObject::destroyImmediate(AdsController::_instance->gameObject());
    engine::SceneManager::loadScene("Empty");
    engine.frame(1 / 60.0f);
    ASSERT_NE(AdsController::_instance.get(), nullptr);
    EXPECT_EQ(AdsController::_instance->gameObject()->name(), "AdsController(Clone)");
    EXPECT_EQ(controllersLoaded(), 1);
}

}  // namespace
