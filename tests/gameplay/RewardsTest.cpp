/*
 * Drives the running game scene through its rewards and settings: video-ad grants, the star
 * rating, web links, the start-up spin prize, sound, controls, graphics and the pause dialog. A
 * test stores its preference keys first and then enters the scene, because start-up code acts on
 * what is stored. Actions go through the game controller or a UI widget, and the results are read
 * back from the vitals, the backpack, the keys and the ad log. Ad outcomes arrive over simulated
 * time, so the tests step the engine between asking and checking.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GamePlayFixture.h"
#include "ads/AdsController.h"
#include "persistence/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Log.h"
#include "platform/packages/ads/VideoAds.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/device/QualitySettings.h"
#include "platform/ui/EventSystem.h"
#include "services/SoundManager.h"

namespace {

using engine::GameObject;

// The game scene without its world at mission 6, past the tutorial.
class RewardsTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        engine::VideoAds::reset();
        keys::mission.set(6);
        keys::tutorial1.set("Yes");
        keys::tutorial2.set("Yes");
    }
    // The ad and quality settings outlive a scene, so they are put back before the base class
    // tears the game down; a test that left a chosen quality level or ad outcome behind would
    // change the next one.
    void TearDown() override {
        engine::VideoAds::reset();
        engine::QualitySettings::reset();
        GamePlayTest::TearDown();
    }
    // Enters the game scene without its world and waits until the video-ad SDK has a video ready.
    void enterWithVideoReady() {
        enter(kWithoutWorld);
        run(1.2);
    }
    engine::Vitals& vitals() const { return *gc().player().playerVitals.get(); }
    // Joins title and text so that one comparison covers both. A hidden dialog gives an empty
    // string, so stale text in a closed dialog can't pass for a message.
    std::string notification() const {
        return shown(gc().dialogs().ItemCraftNotificationdlg)
                   ? gc().dialogs().NotifcationTitleText->text + " / " + gc().dialogs().NotifcationText->text
                   : "";
    }
};

TEST_F(RewardsTest, AVideoWatchedToItsEndGrantsItsRewardWhenItCloses) {
    enterWithVideoReady();
    struct Case {
        const char* action;
        // The first three numbers are set before the video and the last three are expected after
        // it. Thirst drops by 20 and stops at zero: 50 gives 30, while 2 gives 0 and not -18.
        // Health stops at 100. The Stamina row shows that its reward leaves these three levels
        // alone.
        float thirst, hunger, health;
        float thirstAfter, hungerAfter, healthAfter;
    } cases[] = {
        {"Thirst", 50, 50, 50, 30, 50, 50},  {"Thirst", 2, 50, 50, 0, 50, 50},
        {"Hunger", 50, 10, 50, 50, 0, 50},   {"Hunger", 50, 1.5f, 50, 50, 0, 50},
        {"Health", 50, 50, 95, 50, 50, 100}, {"Health", 50, 50, 100, 50, 50, 100},
        {"Stamina", 50, 50, 50, 50, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.thirst) + "/" + std::to_string(c.hunger) +
                     "/" + std::to_string(c.health));
        run(1.1);  // the next video is ready
        // Empties the log of shown ads, so the check at the end of the round sees this round's
        // video and nothing older.
        engine::HouseAds::takeShown();
        vitals().setThirstLevel(c.thirst);
        vitals().setHungerLevel(c.hunger);
        vitals().setHealth(c.health);
        gc().WatchVideoAdded(c.action);
        EXPECT_NEAR(vitals().thirstLevel(), c.thirst, 0.01f) << "nothing before the video ends";
        EXPECT_NEAR(vitals().health(), c.health, 0.01f);
        // Runs just past the length of the video so that it has closed. The levels keep drifting
        // meanwhile, hence the tolerance of 0.5 afterwards against 0.01 before.
        run(engine::HouseAds::kShowSeconds + 0.1);
        EXPECT_NEAR(vitals().thirstLevel(), c.thirstAfter, 0.5f) << "and the 3 s of the video";
        EXPECT_NEAR(vitals().hungerLevel(), c.hungerAfter, 0.5f);
        EXPECT_NEAR(vitals().health(), c.healthAfter, 0.5f);
        EXPECT_EQ(engine::HouseAds::takeShown(), std::vector<std::string>{"video"});
    }
}

TEST_F(RewardsTest, TheRawhideAndTheBiggerBagComeOnlyWithAVideoWatchedToTheEnd) {
    struct Case {
        const char* name;
        std::optional<engine::ShowResult> outcome;
        bool rewarded;
    };
    // The order matters: a grant can't be undone within the test, so a finished row placed earlier
    // would make the later refusals look granted.
    const Case cases[] = {
        {"failed", engine::ShowResult::Failed, false},
        {"skipped", engine::ShowResult::Skipped, false},
        {"finished", engine::ShowResult::Finished, true},
    };
    struct Offer {
        const char* name;
        std::function<void()> ask;
        std::function<bool()> granted;
    };
    // The rawhide check compares the whole backpack, so an item granted by a failed or skipped
    // video would also show up as a wrong count after the finished one. The bag check needs both
    // the stored size and the panel in use to have changed.
    const Offer offers[] = {
        {"rawhide", [this] { gc().WatchVideoAdded("Rawhide"); },
         [this] { return backpack() == std::vector<std::string>{"Rawhide x1"}; }},
        {"bigger bag", [this] { gc().BagPackIncrease(); },
         [this] { return keys::bagPack.get() == 2 && gc().backpack().InventoryPannel.get() == gc().backpack().Inventories[1].get(); }},
    };
    // One game for all: each offer's finished case comes last, after which it stays granted.
    enterWithVideoReady();
    for (const Offer& offer : offers) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(offer.name) + " " + c.name);
            engine::HouseAds::takeShown();
            // Must be set before asking, since it decides how the video about to be requested
            // ends.
            engine::VideoAds::setNextOutcome(c.outcome);
            offer.ask();
            EXPECT_FALSE(offer.granted()) << "nothing before the video closes";
            run(engine::HouseAds::kShowSeconds + 0.1);
            engine::HouseAds::dismiss();
            run(engine::HouseAds::kLoadSeconds + 0.1);  // the next video is ready
            EXPECT_EQ(offer.granted(), c.rewarded);
            std::vector<std::string> shownAds = engine::HouseAds::takeShown();
            // Banners come and go on their own schedule and aren't part of the offer, so they are
            // dropped before comparing. A skipped video still counts as shown; it just earns
            // nothing.
            std::erase(shownAds, "banner");
            EXPECT_EQ(shownAds, c.outcome == engine::ShowResult::Failed ? std::vector<std::string>{}
                                                                        : std::vector<std::string>{"video"})
                << "a failed video shows nothing";
        }
    }
}

TEST_F(RewardsTest, WithoutAConnectionOrAVideoTheRewardIsRefusedWithANotification) {
    struct Case {
        const char* name;
        bool online;
        int apiLevel;
        bool waitForVideo;
        const char* message;
    } cases[] = {
        {"offline", false, 30, true, "抱歉 / 现在无法连接网络"},
        {"no video yet", true, 30, false, "抱歉 / 暂时没有视频"},
        {"API level 27", true, 27, true, "抱歉 / 暂时没有视频"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The device state is set before the class-wide state and the ad SDK are reset and the
        // scene is entered, so each row starts up under its own conditions. Every row starts
        // online; the offline one loses its connection later.
        engine::Device::setApiLevel(c.apiLevel);
        engine::Device::setOnline(true);
        engine::resetClassWideState();
        engine::VideoAds::reset();
        enter(kWithoutWorld);
        // Waiting lets a video load where one can. In the offline row the refusal is therefore due
        // to the connection and not to a missing video; at API level 27 the same wait still yields
        // none. Without the wait, the request comes before the first video is ready.
        if (c.waitForVideo) run(1.2);
        engine::Device::setOnline(c.online);
        vitals().setThirstLevel(50);
        engine::HouseAds::takeShown();
        gc().WatchVideoAdded("Thirst");
        EXPECT_EQ(notification(), c.message);
        EXPECT_FLOAT_EQ(vitals().thirstLevel(), 50);
        EXPECT_TRUE(engine::HouseAds::takeShown().empty());
    }
}

TEST_F(RewardsTest, StarsFillTheGaugeAndFiveStarsOpenTheStorePage) {
    enter(kWithoutWorld);
    GameController& c = gc();
    ASSERT_TRUE(engine::Application::isOpenableLink(c.dialogs().StorePageLink)) << c.dialogs().StorePageLink;
    // Indexed by stars minus one: three stars read fills[2], which is 0.6. The values for one and
    // four stars are slightly off even fifths, so the gauge can't be computed as stars / 5.
    const float fills[] = {0.21f, 0.4f, 0.6f, 0.79f};
    for (int stars = 1; stars <= 4; ++stars) {
        c.dialogs().RateUsDialoug->setActive(true);
        c.RateUsHandler(stars);
        EXPECT_FLOAT_EQ(c.dialogs().RateusFill->fillAmount(), fills[stars - 1]);
        // Checks both sides of the closing delay: still open at 0.2 s, gone at 0.3 s.
        run(0.2);
        EXPECT_TRUE(shown(c.dialogs().RateUsDialoug));
        run(0.1);
        EXPECT_FALSE(shown(c.dialogs().RateUsDialoug)) << "closed 0.25 s after the press";
    }
    // Ratings of one to four leave no trace: no stored answer and no opened page. Five stars below
    // do both.
    EXPECT_FALSE(keys::rateUs.exists());
    EXPECT_TRUE(engine::Application::takeOpenedLinks().empty());

    c.RateUsHandler(7);
    EXPECT_FLOAT_EQ(c.dialogs().RateusFill->fillAmount(), 0.79f) << "out of range leaves the gauge";

    c.RateUsHandler(5);
    EXPECT_FLOAT_EQ(c.dialogs().RateusFill->fillAmount(), 1.0f);
    EXPECT_EQ(keys::rateUs.get(), "Yes");
    EXPECT_EQ(engine::Application::takeOpenedLinks(), std::vector<std::string>{c.dialogs().StorePageLink});
}

TEST_F(RewardsTest, OpenLinkOpensOnlyWebAddresses) {
    enter(kWithoutWorld);
    engine::LogCapture log;
    // Covers other schemes, an https address with no host and one containing a space. The log
    // check proves at least one refusal line, not one per link.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "https://", "ftp://example.com",
                                "https://example.com/a b", "market://details?id=x"})
        gc().OpenLink(refused);
    EXPECT_TRUE(engine::Application::takeOpenedLinks().empty());
    EXPECT_TRUE(log.contains("open link refused"));
    // Punctuation in a query is legal, so the address must reach the system character for
    // character, without being cut or rewritten.
    gc().OpenLink("https://example.com/?q=a;b&c=$(id)");
    gc().OpenLink("http://example.com");
    EXPECT_EQ(engine::Application::takeOpenedLinks(),
              (std::vector<std::string>{"https://example.com/?q=a;b&c=$(id)", "http://example.com"}));
}

TEST_F(RewardsTest, TheSpinPrizeIsGrantedOnceAtStartUp) {
    struct Case {
        int prize;
        const char* item;
    } cases[] = {{1, "Apple x1"}, {2, "Meat x1"}, {6, "Metal x1"}, {9, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        // The backpack record and the spin marker survive from one round to the next. Without
        // clearing them, the second round would start with the apple from the first.
        engine::Prefs::deleteKey("DataInventory1");
        keys::spinTemp.erase();
        keys::spinValue.set(c.prize);
        enter(kWithoutWorld);
        run(0.6);
        // The stored prize is used up at start-up, which is what keeps a later start from granting
        // it again. An unknown prize such as 9 is used up too, but adds nothing.
        EXPECT_FALSE(keys::spinValue.exists());
        EXPECT_EQ(keys::spinTemp.get(), "Yes");
        if (c.item)
            EXPECT_EQ(backpack(), std::vector<std::string>{c.item});
        else
            EXPECT_TRUE(backpack().empty());
        EXPECT_FALSE(shown(gc().dialogs().HelpDialoug)) << "a prize shows no first-time help";
    }
}

TEST_F(RewardsTest, TheInGameSettingsStoreWhatTheyChange) {
    keys::mission.set(3);
    enter(kWithoutWorld);
    GameController& c = gc();
    auto& music = *SoundManager::Instance()->audio_source.get();

    c.SoundControl("Off");
    // The stored value runs opposite to what one might expect: 1 means off and 0 means on.
    EXPECT_EQ(keys::sound.get(), 1);
    EXPECT_FALSE(music.isPlaying());
    c.SoundControl("On");
    EXPECT_EQ(keys::sound.get(), 0);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(shown(c.world().AudioBirdVoice)) << "music on shows the birds whatever the mission";

    c.dialogs().Volumeslider->setValue(0);
    EXPECT_FLOAT_EQ(keys::volume.get(), 0);
    EXPECT_FLOAT_EQ(music.volume(), 0);
    EXPECT_TRUE(shown(c.world().AudioBirdVoice)) << "before mission 5 the volume leaves the birds alone";

    c.dialogs().ControlHandler->setValue(1);
    EXPECT_EQ(keys::mode.get(), "First");
    EXPECT_FALSE(c.player().ChangeMode->isThirdPerson());
    c.dialogs().ControlHandler->setValue(0);
    EXPECT_EQ(keys::mode.get(), "Second");
    EXPECT_TRUE(c.player().ChangeMode->isThirdPerson());

    c.dialogs().PasueDlg->setActive(true);
    // The list exists only once the dropdown has been clicked, so its item can be looked up only
    // after this. The pause dialog is opened first because the dropdown sits in it.
    engine::EventSystem::current()->click(c.dialogs().dropdwn->gameObject());
    GameObject* fantastic =
        c.dialogs().dropdwn->gameObject()->transform().find("Dropdown List/Item 4: Fantastic")->gameObject();
    engine::EventSystem::current()->click(fantastic);
    // Item 4 in the list is stored and applied as level 5, so the item's number and the quality
    // level differ by one.
    EXPECT_EQ(keys::graphic.get(), 5);
    EXPECT_EQ(engine::QualitySettings::level(), 5);
}

TEST_F(RewardsTest, FromMission5SilenceAndMusicOffHideTheBirdsAndTheVolumeScalesThem) {
    enter(kWithoutWorld);
    GameController& c = gc();
    const engine::AudioSource& birds = *c.world().AudioBirdVoice->getComponent<engine::AudioSource>();
    c.dialogs().Volumeslider->setValue(0);
    EXPECT_FALSE(shown(c.world().AudioBirdVoice));
    c.dialogs().Volumeslider->setValue(0.5f);
    EXPECT_TRUE(shown(c.world().AudioBirdVoice));
    EXPECT_FLOAT_EQ(birds.volume(), 0.5f);
    // With the music off, moving the slider must still record the volume without showing the
    // birds. Turning the music on again then brings them back at 0.8, not at the 0.5 they had
    // before.
    c.SoundControl("Off");
    c.dialogs().Volumeslider->setValue(0.8f);
    EXPECT_FALSE(shown(c.world().AudioBirdVoice)) << "the slider does not bring the birds back";
    c.SoundControl("On");
    EXPECT_TRUE(shown(c.world().AudioBirdVoice));
    EXPECT_FLOAT_EQ(birds.volume(), 0.8f);
}

TEST_F(RewardsTest, ThePauseDialogPausesTheGameTwoSecondsAfterItOpens) {
    enter(kWithoutWorld);
    gc().GernericFun("Pause");
    GameObject* cover = gc().dialogs().PasueDlg->transform().find("Loading")->gameObject();
    EXPECT_TRUE(cover->activeSelf());
    // Counted in frames because game time stands still once the pause takes hold. At 60 frames a
    // second, 123 frames are 2.05 s, just past the stop.
    engine.runFrames(123);  // game time stops at 2 s
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    gc().GernericFun("Resume");
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
