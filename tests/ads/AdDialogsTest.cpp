/*
 * Checks the dialogs that raise a loading cover, may offer an ad and then pause the game, and the
 * button that trades a finished video for a reward. The fixture owns the engine and steps it frame
 * by frame, so delays are measured against a known count of 60 frames per second. Tests open a
 * dialog by activating its object, run the frames, then read the cover, the controller's overlay,
 * the time scale and the record of shown ads. Device, ad, preference and time settings outlive a
 * test, so they are reset on both sides of it.
 */
#include "ads/AdDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsConfig.h"
#include "ads/AdsController.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/ads/VideoAds.h"
#include "platform/packages/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "support/LoadingPictures.h"

namespace {

using engine::GameObject;

// A dialog with its loading cover in an otherwise empty scene; the ad controller comes from its
// template, started and with its first loads done.
class AdDialogsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    // The resources must be registered before Instance() is called, as the controller is built
    // from a template among them. The 1.2 seconds that follow let its start and first loads
    // finish.
    void SetUp() override {
        engine::resetClassWideState();
        engine::Prefs::shutdown();
        engine::Device::reset();
        engine::HouseAds::setReady(true);
        engine::VideoAds::reset();
        engine::Time::setTimeScale(1);
        registerAdsResources();
        support::registerLoadingPictures();
        ads = AdsController::Instance();
        run(1.2);
        // Empties the record of shown ads, which the banner of the start has already entered, so
        // that a test reads only its own.
        engine::HouseAds::takeShown();
    }
    void TearDown() override {
        engine::resetClassWideState();
        engine::Prefs::shutdown();
        engine::Device::reset();
        engine::VideoAds::reset();
        engine::Time::setTimeScale(1);
    }
    // Returns the dialog closed, with its cover hidden, so that the test chooses the moment of
    // opening by activating the object. The cover is also kept in the fixture, and a second call
    // replaces that pointer.
    template <class Dialog>
    Dialog* makeDialog() {
        GameObject* dialog = GameObject::create("Dialog");
        cover = GameObject::create("Loading", &dialog->transform());
        cover->addComponent<engine::Image>();
        cover->setActive(false);
        auto* d = dialog->addComponent<Dialog>();
        d->Loading = cover;
        dialog->setActive(false);
        engine.frame(kFrame);
        return d;
    }
    // Game time runs only while the time scale is above 0, so the timeline is counted in frames.
    void run(double seconds) { engine.runFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // False as well when there is no overlay object at all.
    bool overlayShown() const { return ads->_LoadingScreen && ads->_LoadingScreen->activeSelf(); }

    engine::Engine engine;
    AdsController* ads = nullptr;
    GameObject* cover = nullptr;
};

// The runs add up to checks at 0.55, 0.65, 0.95, 1.95 and 2.05 seconds, one on each side of the ad
// routine's start and of the pause. The time scale must still be 1 at 0.95, after the ad has been
// offered.
TEST_F(AdDialogsTest, ThePauseDialogCoversStartsTheAdAtSixTenthsAndPausesAtTwoSeconds) {
    auto* dialog = makeDialog<PauseCompleteDlg>();
    dialog->ads = true;
    dialog->gameObject()->setActive(true);
    EXPECT_TRUE(cover->activeSelf());
    const std::string picture = cover->getComponent<engine::Image>()->spriteName();
    // Any of the four pictures will do, since the test does not control which one the dialog
    // takes.
    EXPECT_TRUE(picture == "Loading/1" || picture == "Loading/2" || picture == "Loading/3" ||
                picture == "Loading/4")
        << picture;
    // The flag was set before opening, so this shows that opening the dialog clears it.
    EXPECT_FALSE(dialog->ads);

    run(0.55);
    EXPECT_FALSE(overlayShown());
    run(0.1);
    EXPECT_TRUE(overlayShown()) << "the ad routine started at 0.6 s";
    run(0.3);
    EXPECT_EQ(engine::HouseAds::takeShown(), std::vector<std::string>{"interstitial"}) << "offered at 0.85 s";
    EXPECT_EQ(engine::Time::timeScale(), 1);
    run(1.0);
    EXPECT_TRUE(cover->activeSelf());
    run(0.1);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0) << "paused at 2 s";
    EXPECT_TRUE(overlayShown()) << "the overlay waits for the game to resume";
}

// The two cases separate the reasons for offering no ad: the pause dialog lacks a connection,
// while the failure dialog has one and still offers none.
TEST_F(AdDialogsTest, OfflineOrTheFailureDialogOfferNoAdAndStillPause) {
    struct Case {
        const char* name;
        bool failureDialog;
        bool online;
    } cases[] = {{"pause offline", false, false}, {"failure online", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ended paused at 0, which would stop game time and with it this dialog's
        // sequence.
        engine::Time::setTimeScale(1);
        engine::Device::setOnline(c.online);
        LoadingCoverDlg* dialog = c.failureDialog ? static_cast<LoadingCoverDlg*>(makeDialog<FailedDlg>())
                                                  : makeDialog<PauseCompleteDlg>();
        dialog->gameObject()->setActive(true);
        run(2.1);
        EXPECT_FALSE(overlayShown());
        EXPECT_TRUE(engine::HouseAds::takeShown().empty());
        EXPECT_FALSE(cover->activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 0);
        // Removes the dialog together with its cover, which is its child, before the next case
        // builds another pair.
        GameObject::destroy(dialog->gameObject());
    }
}

// Closing at 1 second must cancel the pending pause: 3 seconds after opening, the time scale is
// still 1.
TEST_F(AdDialogsTest, ClosingTheDialogBeforeTwoSecondsLeavesTheGameRunning) {
    auto* dialog = makeDialog<PauseCompleteDlg>();
    dialog->gameObject()->setActive(true);
    run(1.0);
    dialog->gameObject()->setActive(false);
    EXPECT_FALSE(cover->activeSelf());
    run(2.0);
    EXPECT_EQ(engine::Time::timeScale(), 1);

    dialog->gameObject()->setActive(true);  // each opening runs the sequence again
    run(2.1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

// Adds a button wired to a WatchVideo on the same object and counts its rewards. The base SetUp
// comes first because the button relies on the controller and ad state it prepares.
class WatchVideoTest : public AdDialogsTest {
protected:
    void SetUp() override {
        AdDialogsTest::SetUp();
        GameObject* object = GameObject::create("WatchVideo");
        button = object->addComponent<engine::Button>();
        watch = object->addComponent<WatchVideo>();
        watch->WatchVideoButton = button;
        watch->RewadFunction.addListener([this] { ++rewards; });
        engine.frame(kFrame);
    }
    engine::Button* button = nullptr;
    WatchVideo* watch = nullptr;
    int rewards = 0;
};

TEST_F(WatchVideoTest, TheButtonShowsAVideoAndOnlyAFinishedOneRewards) {
    struct Case {
        std::optional<engine::ShowResult> outcome;
        int rewards;
        const char* logged;
    } cases[] = {
        {std::nullopt, 1, ""},
        {engine::ShowResult::Finished, 1, ""},
        {engine::ShowResult::Skipped, 0, "The ad was skipped before reaching the end."},
        {engine::ShowResult::Failed, 0, "The ad failed to be shown."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        rewards = 0;
        engine::LogCapture log;
        engine::VideoAds::setNextOutcome(c.outcome);
        ASSERT_TRUE(button->press());
        // Waits out the showing and the loading of the next video, so that the next case's press
        // finds one ready.
        run(engine::HouseAds::kShowSeconds + engine::HouseAds::kLoadSeconds + 0.2);
        EXPECT_EQ(rewards, c.rewards);
        if (*c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
    }
    // Four presses leave three entries, because the one with the Failed outcome is never recorded
    // as shown.
    EXPECT_EQ(engine::HouseAds::takeShown(), (std::vector<std::string>{"video", "video", "video"}));
}

// No frame runs between the call and the check, so the failure must be reported within the call
// itself.
TEST_F(WatchVideoTest, NoReadyVideoFailsAtOnce) {
    engine::Device::setOnline(false);
    engine::LogCapture log;
    watch->ShowWatchVideo();
    EXPECT_TRUE(log.contains("The ad failed to be shown."));
    EXPECT_EQ(rewards, 0);
}

}  // namespace
