/*
 * Drives the daily prize wheel of the main menu and its countdown through real frames, with the
 * clock set by hand. The wheel tests enter the menu scene at a chosen time, press its buttons and
 * compare preferences, sounds, wheel position and timer. Spending the reward stores "false" with
 * the day and starts the countdown; another day or the countdown's end brings it back. The last
 * group runs the timer component alone on its own object, stepping it directly or by frames.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "frontend/DailyReward.h"
#include "frontend/MainMenuController.h"
#include "frontend/PrizeWheel.h"
#include "frontend/TimeCounter.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"

namespace {

using engine::GameObject;

engine::LocalDateTime at(const char* text) {
    return engine::LocalDateTime::parse(text).value();
}

class DailySpinTest : public FrontEndFixture {
protected:
    // Preferences that a test wants the menu to find must be written before this call, because the
    // menu settles the reward as it starts. It also fills the menu pointer that the helpers below
    // use.
    MainMenuController* startMenuAt(const char* when) {
        engine::Clock::set(at(when));
        enter("MainMenu");
        menu = GameObject::findObjectOfType<MainMenuController>(true);
        // Drops the sounds of the start, so a test counts only those it causes.
        takeOneShots();
        return menu;
    }
    bool buttonWorks() const { return menu->DailyRewardButton->interactable(); }
    TimeCounter& counter() const { return *menu->Timeobj.get(); }

    MainMenuController* menu = nullptr;
};

TEST_F(DailySpinTest, ASpinShowsFortyPicturesStoresTheLastAndStartsTheCountdown) {
    startMenuAt("2026-12-24 13:20:00");
    ASSERT_TRUE(buttonWorks());
    press("Canvas/CloseThings/SpinButton");
    EXPECT_TRUE(menu->SpinDlg->activeSelf());
    EXPECT_FALSE(menu->CloseThings->activeSelf());
    EXPECT_TRUE(menu->ModelDaily->activeSelf());
    EXPECT_EQ(menu->SpinChangeImage->sprite, menu->SpinSprites.front());
    ASSERT_EQ(menu->SpinSprites.size(), 6u);
    takeOneShots();

    press("Canvas/SpinDlg/RunButton");
    // The reward is spent at the press, while the wheel is still turning, and not when the prize
    // is known.
    EXPECT_FALSE(buttonWorks());
    EXPECT_TRUE(menu->Wheel->turning());
    EXPECT_EQ(counter().Hours, 10) << "10 h 40 min to midnight";
    EXPECT_EQ(counter().Minutes, 40);
    EXPECT_EQ(counter().Seconds, 0);
    EXPECT_TRUE(counter().check);
    // Just over a second, enough for one step from 10:40:00 to 10:39:59; the text leaves the hours
    // out.
    run(1.01);
    EXPECT_EQ(menu->Timeobj->TimerText->text, "39:59");

    std::vector<std::string> sounds = takeOneShots();
    // The stored prize marks the end of the spin. Reading the log empties it, so each frame's
    // sounds are added to those of the first second; the time limit ends the loop if no prize
    // comes.
    while (!keys::spinValue.exists() && engine::Time::time() < 10) {
        engine.frame(kFrame);
        for (const std::string& clip : takeOneShots()) sounds.push_back(clip);
    }
    const long ticks = std::count(sounds.begin(), sounds.end(), "Wheel Tick");
    EXPECT_EQ(ticks, 40);
    EXPECT_EQ(sounds.back(), "Spark");
    EXPECT_EQ(menu->count, 40);
    const int prize = keys::spinValue.get();
    ASSERT_GE(prize, 1);
    ASSERT_LE(prize, 6);
    // The stored prize counts from 1 and the pictures from 0: prize 3 is SpinSprites[2], and the
    // wheel reports 2.
    EXPECT_EQ(menu->SpinChangeImage->sprite, menu->SpinSprites[static_cast<size_t>(prize - 1)])
        << "the prize is the last picture shown";
    EXPECT_FALSE(menu->Wheel->turning());
    EXPECT_EQ(menu->Wheel->prizeUnderPointer(), prize - 1) << "the wheel stopped on the prize";
    EXPECT_GE(menu->Wheel->angle(), 3 * 360) << "after whole turns";
    engine::Transform& disc = menu->Wheel->gameObject()->transform();
    const engine::Vector3 fromHub =
        disc.find("Prize" + std::to_string(prize))->position() - disc.position();
    EXPECT_NEAR(fromHub.x, 0, 0.5f) << "the prize's picture stands straight under the pointer";
    EXPECT_GT(fromHub.y, 0);
    EXPECT_EQ(keys::dailyReward.get(), "false");
    EXPECT_EQ(keys::dailyRewardDate.get(), "2026-12-24");
    press("Canvas/SpinDlg/RunButton");  // a second turn on the same day is refused
    run(3.0);
    EXPECT_EQ(keys::spinValue.get(), prize) << "the wheel stopped";
    EXPECT_EQ(menu->count, 40);
}

TEST_F(DailySpinTest, TheRewardComesBackOnALaterDayNotOnTheSameDay) {
    struct Case {
        const char* spunOn;
        const char* menuAt;
        bool available;
    } cases[] = {
        {"2026-12-24", "2026-12-24 23:59:59", false},
        {"2026-12-24", "2026-12-25 00:00:01", true},
        {"2026-12-24", "2027-01-02 09:00:00", true},
        {"", "2026-12-24 10:00:00", true},  // spent on a day that was never stored
        {"2030-05-01", "2026-12-24 10:00:00", true},  // a clock once set ahead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spunOn) + " then " + c.menuAt);
        engine::Prefs::deleteAll();
        keys::dailyReward.set("false");
        if (*c.spunOn) keys::dailyRewardDate.set(c.spunOn);
        startMenuAt(c.menuAt);
        // A stored day ahead of the clock, as in the 2030 row, gives the reward back too, so the
        // rule is a different day and not an earlier one.
        EXPECT_EQ(buttonWorks(), c.available);
        EXPECT_EQ(keys::dailyReward.get(), c.available ? "true" : "false");
        EXPECT_EQ(counter().check, !c.available) << "the countdown runs only while the reward is spent";
    }
}

// From 22:15:00 to midnight is 1 h 45 min; a second later 1:44:59 is left, shown as 44:59.
TEST_F(DailySpinTest, AMenuStartOnTheSpinDayCountsDownTheRestOfTheDay) {
    keys::dailyReward.set("false");
    keys::dailyRewardDate.set("2026-12-24");
    startMenuAt("2026-12-24 22:15:00");
    EXPECT_EQ(counter().Hours, 1);
    EXPECT_EQ(counter().Minutes, 45);
    run(1.01);
    EXPECT_EQ(counter().TimerText->text, "44:59");
}

TEST_F(DailySpinTest, TheButtonWakesAtTheNextLocalMidnightToTheSecond) {
    struct Case {
        const char* menuAt;
        double toMidnight;
    } cases[] = {{"2026-12-24 23:59:30", 30}, {"2026-12-24 23:58:45", 75}, {"2026-12-24 22:59:59", 3601}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuAt);
        engine::Prefs::deleteAll();
        keys::dailyReward.set("false");
        keys::dailyRewardDate.set("2026-12-24");
        startMenuAt(c.menuAt);
        // Stops short of midnight, then goes just past it: for the 30 s row the button is checked
        // at about 29.5 s and 30.05 s. The 3601 s row makes the countdown pass through an hour as
        // well.
        run(c.toMidnight - 0.5);
        EXPECT_FALSE(buttonWorks()) << "half a second before midnight";
        run(0.55);
        EXPECT_TRUE(buttonWorks());
        EXPECT_EQ(keys::dailyReward.get(), "true");
    }
}

TEST_F(DailySpinTest, TheCountdownRunningOutBringsTheRewardBackAndKeepsTheMenu) {
    keys::dailyReward.set("false");
    keys::dailyRewardDate.set("2026-12-24");
    startMenuAt("2026-12-24 23:00:00");
    ASSERT_FALSE(buttonWorks());
    // Shortened by hand while the clock stays almost an hour from midnight, so it is the
    // countdown's end and not a new date that brings the reward back.
    counter().Hours = 0;
    counter().Minutes = 0;
    counter().Seconds = 2;
    run(2.05);
    EXPECT_TRUE(buttonWorks());
    EXPECT_EQ(keys::dailyReward.get(), "true");
    EXPECT_EQ(counter().TimerText->text, "");
    engine.frame(kFrame);
    EXPECT_NE(GameObject::findObjectOfType<MainMenuController>(true), nullptr);
}

TEST_F(DailySpinTest, CloseAndOtherTasksClick) {
    startMenuAt("2026-12-24 08:00:00");
    menu->SpinRun("Open");
    menu->SpinRun("Close");
    EXPECT_FALSE(menu->SpinDlg->activeSelf());
    EXPECT_TRUE(menu->CloseThings->activeSelf());
    EXPECT_FALSE(menu->ModelDaily->activeSelf());
    menu->SpinRun("Spin");
    EXPECT_EQ(takeOneShots(), (std::vector<std::string>{"Click", "Click", "Click"}));
    EXPECT_FALSE(keys::spinValue.exists());
    EXPECT_TRUE(buttonWorks());
}

TEST_F(DailySpinTest, TheCalendarClaimStoresItsPrizeLikeTheWheel) {
    startMenuAt("2026-12-24 08:00:00");
    const std::vector<std::pair<std::string, int>> claims{{"Apple", 1}, {"Meat", 2},  {"Coconut", 3},
                                                          {"Wood", 4},  {"Stone", 5}, {"Metal", 6}};
    for (const auto& [name, prize] : claims) {
        engine::Prefs::deleteAll();
        claimCalendarReward(name);
        EXPECT_EQ(keys::spinValue.get(), prize) << name;
        EXPECT_EQ(keys::dailyReward.get(), "false");
        EXPECT_EQ(takeOneShots(), std::vector<std::string>{"Spark"});
    }
    engine::Prefs::deleteAll();
    // A name outside the list stores no prize, yet the reward is still marked as spent.
    claimCalendarReward("Gold");
    EXPECT_FALSE(keys::spinValue.exists());
    EXPECT_EQ(keys::dailyReward.get(), "false");
}

// The countdown on its own object, without the menu.
class CountdownTest : public FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        GameObject* host = GameObject::create("Countdown");
        counter = host->addComponent<TimeCounter>();
        counter->onElapsed.addListener([this] { ++elapsed; });
        engine.frame(kFrame);  // starts the first chain
    }
    void set(float hours, float minutes, float seconds) {
        counter->Hours = hours;
        counter->Minutes = minutes;
        counter->Seconds = seconds;
    }
    TimeCounter* counter = nullptr;
    int elapsed = 0;
};

TEST_F(CountdownTest, EachSecondCountsDownThroughMinutesAndHours) {
    struct Case {
        float h, m, s;
        float hAfter, mAfter, sAfter;
        bool runsOn;
    } cases[] = {
        {11, 40, 0, 11, 39, 59, true},
        {2, 0, 30, 1, 60, 29, true},
        {0, 7, 5, 0, 7, 4, true},
        {0, 0, 1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + "h " + std::to_string(c.m) + "m " + std::to_string(c.s) + "s");
        // Set again for each row, because a row that reaches zero clears it.
        counter->check = true;
        set(c.h, c.m, c.s);
        // One step by direct call, with no frame in between for the running chain to add its own.
        // In the second row 2:00:30 becomes 1:60:29, which is still one second less: an hour turns
        // into 60 minutes for later steps to use up.
        counter->CountDown();
        EXPECT_EQ(counter->Hours, c.hAfter);
        EXPECT_EQ(counter->Minutes, c.mAfter);
        EXPECT_EQ(counter->Seconds, c.sAfter);
        EXPECT_EQ(counter->check, c.runsOn);
    }
}

TEST_F(CountdownTest, TheShownTextPadsSecondsBelowTen) {
    EXPECT_EQ(TimeCounter::displayText(7, 5), "7:05");
    EXPECT_EQ(TimeCounter::displayText(39, 59), "39:59");
    EXPECT_EQ(TimeCounter::displayText(0, 10), "0:10");
    EXPECT_EQ(TimeCounter::displayText(3, 9.5f), "3:9.5") << "between 9 and 10 the plain form wins";
}

TEST_F(CountdownTest, ReachingZeroStopsShowsNothingAndKeepsItsObject) {
    set(0, 0, 3);
    run(3.05);
    EXPECT_FALSE(counter->check);
    EXPECT_EQ(elapsed, 1);
    EXPECT_NE(GameObject::find("Countdown"), nullptr) << "the object carries the menu controller too";
    EXPECT_EQ(counter->runningRoutines(), 0);
    // Goes on past zero, where a chain still alive could raise the event again or take the seconds
    // below zero.
    run(2);
    EXPECT_EQ(elapsed, 1);
    EXPECT_EQ(counter->Seconds, 0);
}

TEST_F(CountdownTest, StartingAgainReplacesTheRunningChain) {
    set(0, 10, 0);
    // SetUp's frame has already started a chain, so these are the second and third starts; with
    // two chains alive, ten seconds would take off twenty.
    counter->StartTime();
    counter->StartTime();
    EXPECT_EQ(counter->runningRoutines(), 1);
    run(10.0);
    EXPECT_EQ(counter->Minutes, 9);
    EXPECT_EQ(counter->Seconds, 50) << "ten seconds count ten, not twenty";
}

}  // namespace
