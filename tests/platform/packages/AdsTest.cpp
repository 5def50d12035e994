/*
 * Takes interstitials, videos, rewarded videos and banners through loading, showing and closing by
 * advancing the game's clock. The full-screen kinds share one overlay held by HouseAds, so a test
 * has to let it time out or dismiss it before the next ad can show. HouseAds also records what was
 * shown, and takeShown() hands that record over and empties it, which lets a test compare its
 * whole history at the end.
 */
#include "PackagesFixture.h"
#include "platform/packages/ads/BannerView.h"
#include "platform/packages/ads/HouseAdOverlay.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/ads/InterstitialAd.h"
#include "platform/packages/ads/RewardedVideoAd.h"
#include "platform/packages/ads/VideoAds.h"
#include "platform/packages/device/Device.h"
#include "platform/ui/EventSystem.h"

namespace packagestest {
namespace {

using engine::AdRequest;
using engine::HouseAds;
using engine::InterstitialAd;
using engine::ShowResult;
using engine::VideoAds;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The device, HouseAds and VideoAds keep static state that outlives a test: one test here ends
// offline and another ends with house ads not ready. Resetting before and after keeps that from
// reaching the next test, in this fixture or elsewhere.
class AdsTest : public PackagesTest {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        engine::Device::reset();
        HouseAds::setReady(true);
        VideoAds::reset();
        HouseAds::takeShown();
    }
    // A loaded interstitial, one load time after asking.
    std::unique_ptr<InterstitialAd> loadedInterstitial() {
        // Needs the device online and house ads ready, as reset() leaves them. The clock really
        // advances by one load time, so anything else that is waiting moves on too.
        auto ad = std::make_unique<InterstitialAd>("unit");
        ad->loadAd(AdRequest{});
        runSeconds(HouseAds::kLoadSeconds + 0.1);
        return ad;
    }
};

TEST_F(AdsTest, ALoadSucceedsAfterTheLoadTimeOnlyWhenOnlineAndReady) {
    struct Case {
        bool online, ready, loads;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "online " << c.online << " ready " << c.ready);
        engine::Device::setOnline(c.online);
        HouseAds::setReady(c.ready);
        InterstitialAd ad("unit");
        ad.loadAd(AdRequest{});
        // The two waits look at the ad 0.2 seconds before the load time and 0.1 seconds after it,
        // so a load that comes too early fails as well as one that never comes.
        runSeconds(HouseAds::kLoadSeconds - 0.2);
        EXPECT_FALSE(ad.isLoaded());
        runSeconds(0.3);
        EXPECT_EQ(ad.isLoaded(), c.loads);
        EXPECT_EQ(ad.show(), c.loads);
        HouseAds::dismiss();
    }
    // Three shows were tried and one is recorded: a refused show leaves no entry.
    EXPECT_THAT(HouseAds::takeShown(), ElementsAre("interstitial"));
}

TEST_F(AdsTest, TheOverlayClosesAfterItsTimeInRealTimeEvenWhenTheGameIsPaused) {
    auto ad = loadedInterstitial();
    engine::Time::setTimeScale(0);
    ASSERT_TRUE(ad->show());
    EXPECT_FALSE(ad->isLoaded());  // one show per load
    step();
    engine::GameObject* overlay = engine::GameObject::find("HouseAdOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->scene(), &engine::SceneManager::persistentScene());
    EXPECT_FALSE(ad->show());

    // The waits add up to 0.1 seconds more than the show time, with the overlay still up half a
    // second before its end. Game time stands still throughout, so a countdown in scaled time
    // would never finish.
    runSeconds(HouseAds::kShowSeconds - 0.5);
    EXPECT_NE(HouseAds::overlay(), nullptr);
    runSeconds(0.6);
    engine::Time::setTimeScale(1);
    EXPECT_EQ(HouseAds::overlay(), nullptr);
    EXPECT_EQ(engine::GameObject::find("HouseAdOverlay"), nullptr);
}

TEST_F(AdsTest, AVideoEndsFinishedWhenWatchedAndSkippedWhenDismissed) {
    std::vector<ShowResult> results;
    auto record = [&](ShowResult r) { results.push_back(r); };
    VideoAds::show("", record);  // not initialised yet
    VideoAds::initialize("game");
    EXPECT_FALSE(VideoAds::isReady());
    runSeconds(HouseAds::kLoadSeconds + 0.1);
    ASSERT_TRUE(VideoAds::isReady());

    VideoAds::show("", record);
    EXPECT_FALSE(VideoAds::isReady());
    runSeconds(HouseAds::kShowSeconds + 0.1);
    // No second initialize() or load call is made: after a show the next video loads by itself.
    runSeconds(HouseAds::kLoadSeconds + 0.1);
    ASSERT_TRUE(VideoAds::isReady());

    VideoAds::show("", record);
    runSeconds(1);
    EXPECT_TRUE(HouseAds::overlay()->callOperation("Dismiss"));
    EXPECT_FALSE(HouseAds::dismiss());

    // Going offline before the load time has passed keeps the next video from becoming ready.
    engine::Device::setOnline(false);
    runSeconds(HouseAds::kLoadSeconds + 0.1);
    EXPECT_FALSE(VideoAds::isReady());
    EXPECT_THAT(results, ElementsAre(ShowResult::Failed, ShowResult::Finished, ShowResult::Skipped));
    // Three shows were asked for, but the one before initialisation failed and left no record.
    EXPECT_THAT(HouseAds::takeShown(), ElementsAre("video", "video"));
}

TEST_F(AdsTest, ARewardedVideoRewardsOnlyAWatchToTheEnd) {
    auto& rewarded = engine::RewardedVideoAd::instance();
    int rewards = 0, closes = 0;
    int r = rewarded.onRewarded.add([&](const engine::AdReward&) { ++rewards; });
    int c = rewarded.onClosed.add([&] { ++closes; });
    EXPECT_FALSE(rewarded.show());

    // The first round is cut short by a tap and the second runs to its end, so both rounds close
    // but only the second rewards.
    for (bool watch : {false, true}) {
        rewarded.loadAd(AdRequest{}, "unit");
        runSeconds(HouseAds::kLoadSeconds + 0.1);
        ASSERT_TRUE(rewarded.show());
        if (watch) {
            runSeconds(HouseAds::kShowSeconds + 0.1);
        } else {
            step();  // a tap anywhere on the screen lands on the ad
            engine::EventSystem::ensure().pointerClick(engine::PointerButton::Primary, {10, 10});
            step();
            EXPECT_EQ(HouseAds::overlay(), nullptr);
        }
    }
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 2);
    // The ad is a shared instance that outlives this test, and the handlers refer to the local
    // counters, so they have to come off before those go away.
    rewarded.onRewarded.remove(r);
    rewarded.onClosed.remove(c);
    EXPECT_THAT(HouseAds::takeShown(), ElementsAre("rewarded", "rewarded"));
}

TEST_F(AdsTest, OnlyOneFullScreenAdIsUpAtATime) {
    auto first = loadedInterstitial();
    // Loading the second runs the clock for another load time, during which the first stays
    // loaded.
    auto second = loadedInterstitial();
    ASSERT_TRUE(first->show());
    EXPECT_FALSE(second->show());
    EXPECT_TRUE(second->isLoaded());  // kept for later
    first->destroy();                 // the ad that is up stays up
    EXPECT_NE(HouseAds::overlay(), nullptr);
    HouseAds::dismiss();
    step();
    EXPECT_TRUE(second->show());
    EXPECT_THAT(HouseAds::takeShown(), ElementsAre("interstitial", "interstitial"));
}

TEST_F(AdsTest, BannersShowThemselvesOnceLoadedAndEachAppearanceIsRecorded) {
    engine::BannerView banner("unit", engine::AdSize::Banner, engine::AdPosition::TopRight);
    banner.show();  // nothing loaded yet
    EXPECT_FALSE(banner.isShowing());
    banner.loadAd(AdRequest{});
    runSeconds(HouseAds::kLoadSeconds - 0.2);
    EXPECT_FALSE(banner.isShowing());
    runSeconds(0.3);
    EXPECT_TRUE(banner.isShowing());
    banner.show();  // already up: no second appearance
    banner.hide();
    EXPECT_FALSE(banner.isShowing());
    // A hidden banner must stay hidden over later frames, although it came up without a new show()
    // once loaded.
    step(3);
    EXPECT_FALSE(banner.isShowing());
    banner.show();
    EXPECT_TRUE(banner.isShowing());
    // One appearance comes from the load and one from the show() after hide(); the show() of a
    // banner already up adds none.
    EXPECT_THAT(HouseAds::takeShown(), ElementsAre("banner", "banner"));

    banner.destroy();
    banner.show();
    step();
    EXPECT_FALSE(banner.isShowing());
    EXPECT_EQ(engine::GameObject::find("HouseAdBanner"), nullptr);
    EXPECT_THAT(HouseAds::takeShown(), IsEmpty());
}

}  // namespace
}  // namespace packagestest
