/*
 * Plays through the tutorial and checks which controls, hints and arrows show after each step. The
 * mission, tutorial1 and tutorial2 keys pick the stage, and they are normally set before enterAt()
 * because the set-up reads them as the scene starts. Stage one goes from the map through closing
 * it and looking around to walking, and then stores tutorial1. Stage two goes from jump and fire
 * through the backpack, crafting and task buttons to the pick-up button, and then stores
 * tutorial2. A step that fires hides its own hint and shows the control of the next step.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "GamePlayFixture.h"
#include "gameplay/SceneLayout.h"
#include "gameplay/TutorialHandler.h"
#include "persistence/PrefKeys.h"
#include "platform/core/ClassWide.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/minimap/Minimap.h"
#include "platform/packages/touch/Joystick.h"
#include "platform/packages/touch/RunButton.h"
#include "platform/packages/touch/TouchControl.h"
#include "platform/packages/touch/TouchControls.h"
#include "platform/ui/EventSystem.h"

namespace {

using engine::GameObject;

// Offers two kinds of input, matching the two ways a step can fire: click() goes through the event
// system and acts at once, while tap() and hold() work a touch control by name and run frames so
// that the per-frame check can notice it.
class TutorialTest : public GamePlayTest {
protected:
    void TearDown() override {
        // Class-wide state does not belong to one test's objects, so it is put back here to keep a
        // value from reaching the next test.
        engine::resetClassWideState();
        GamePlayTest::TearDown();
    }

    // Enters the game scene without its world at `mission` and runs past the tutorial set-up, 1 s
    // after start-up.
    void enterAt(int mission) {
        keys::mission.set(mission);
        enter(kWithoutWorld);
        run(1.1);
    }
    // Empty entries in the list are skipped. An unknown name records a failure and gives null, but
    // the test carries on, so the result needs a check where the name may be absent.
    GameObject* control(const std::string& name) const {
        for (const auto& c : gc().hud().tutorialButtons)
            if (c && c->name() == name) return c.get();
        ADD_FAILURE() << "no tutorial control " << name;
        return nullptr;
    }
    // The names of the tutorial controls shown now, in list order.
    std::vector<std::string> shownControls() const {
        std::vector<std::string> names;
        for (const auto& c : gc().hud().tutorialButtons)
            if (c && c->activeSelf()) names.push_back(c->name());
        return names;
    }
    // Looks at the part's own flag, not at its parents. Null counts as not shown, so a false
    // result does not prove that the part exists; the test of the hints and fire icons checks that
    // separately.
    static bool partShown(GameObject* part) { return part && part->activeSelf(); }
    static bool hintShown(GameObject* control) { return partShown(scene_layout::tutorialHint(control)); }
    void click(GameObject* object) { engine::EventSystem::current()->click(object); }
    void tap(const std::string& touchControl) {
        // An ASSERT in a helper leaves only the helper, so after an unknown control name the
        // calling test still goes on.
        ASSERT_TRUE(engine::TouchControls::press(touchControl)) << touchControl;
        engine.frame(kFrame);
        engine.frame(kFrame);
    }
    // Nothing here lets go again: the control stays held through the frames that follow, as the
    // look pad does while the joystick is taken.
    void hold(const std::string& touchControl) {
        ASSERT_TRUE(engine::TouchControls::hold(touchControl, true)) << touchControl;
        engine.frame(kFrame);
    }
};

// The order matters, since shownControls() is compared as a whole list. The first four are the
// controls of stage one, and the set-up test cuts them out by position.
const std::vector<std::string> kAllControls{
    "Button-FullMap", "Button-MapClose", "Look-TrackPad",      "Joystick-Walk-Region",  "Button-Jump",
    "Button-Fire",    "Button-InevDlg",  "Button-CraftingDlg", "Button-MissionAndTask", "AutoButton"};

TEST_F(TutorialTest, TheSetUpShowsWhatTheSlotsStageNeeds) {
    const std::vector<std::string> stageOne(kAllControls.begin(), kAllControls.begin() + 4);
    std::vector<std::string> stageTwoStart = stageOne;
    stageTwoStart.push_back("Button-Jump");
    // A row gives the stored progress and then what the set-up must show for it. Mission 1 starts
    // with the map button alone; mission 2 starts with stage one's four controls plus jump;
    // mission 3 shows every control but still offers the skip button.
    struct Case {
        int mission;
        bool tutorial1, tutorial2;
        bool skip, mapArrow, jumpArrow;
        std::vector<std::string> controls;
    } cases[] = {
        {0, false, false, false, false, false, kAllControls},
        {1, false, false, true, true, false, {"Button-FullMap"}},
        {1, true, false, true, false, false, stageOne},
        {2, true, false, true, false, true, stageTwoStart},
        {2, true, true, true, false, false, kAllControls},
        {3, true, false, true, false, false, kAllControls},
        {4, false, false, false, false, false, kAllControls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + (c.tutorial1 ? " Tutorial1" : "") +
                     (c.tutorial2 ? " Tutorial2" : ""));
        // Clears the keys of the previous row, or a stored "Yes" would carry over into rows that
        // need the stage unfinished.
        engine::Prefs::deleteAll();
        if (c.tutorial1) keys::tutorial1.set("Yes");
        if (c.tutorial2) keys::tutorial2.set("Yes");
        enterAt(c.mission);
        EXPECT_EQ(shown(gc().hud().SkipTutorialButton), c.skip);
        EXPECT_EQ(shown(gc().hud().MiniMapArrowTutorial), c.mapArrow);
        EXPECT_EQ(shown(gc().hud().JumpArrowTutorial), c.jumpArrow);
        EXPECT_EQ(shownControls(), c.controls);
        // The jump arrow column doubles as the expected knife flag, because both are true only in
        // the row where stage two is about to start.
        EXPECT_EQ(gc().toolState().knifflag, c.jumpArrow) << "stage 2 hands the player the knife";
    }
}

// The parts the tutorial shows and hides by name are the ones the scene built on its controls.
TEST_F(TutorialTest, EachControlsHintAndTheFireIconsAreWhereTheTutorialLooks) {
    enterAt(4);
    for (const std::string& name : kAllControls) {
        // The fire button has its own hint lookup; its children also include the weapon icons
        // checked below.
        GameObject* hint = name == "Button-Fire" ? scene_layout::fireHint(control(name))
                                                 : scene_layout::tutorialHint(control(name));
        ASSERT_NE(hint, nullptr) << name;
        EXPECT_EQ(hint->name(), "Hint") << name;
    }
    GameObject* stick = scene_layout::walkStick(control("Joystick-Walk-Region"));
    ASSERT_NE(stick, nullptr);
    // The walking control is a region, and the stick inside it is the part that carries the
    // Joystick component.
    EXPECT_NE(stick->getComponent<engine::Joystick>(), nullptr);
    using scene_layout::FireChild;
    // Ties each enumerator to the name of the object it finds, so a changed order of children
    // shows up here and not as a wrong icon in play.
    const std::vector<std::pair<FireChild, const char*>> icons{{FireChild::HandsIcon, "IconHands"},
                                                               {FireChild::KnifeIcon, "IconKnife"},
                                                               {FireChild::BowIcon, "IconBow"},
                                                               {FireChild::AxeIcon, "IconAxe"},
                                                               {FireChild::PickAxeIcon, "IconPickAxe"}};
    for (const auto& [which, name] : icons) {
        GameObject* icon = scene_layout::fireChild(control("Button-Fire"), which);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->name(), name);
    }
}

TEST_F(TutorialTest, StageOneLeadsFromTheMapThroughLookingToWalking) {
    enterAt(1);
    GameController& c = gc();
    GameObject* fullMap = control("Button-FullMap");
    GameObject* mapClose = control("Button-MapClose");
    GameObject* look = control("Look-TrackPad");
    GameObject* walk = control("Joystick-Walk-Region");

    click(fullMap);  // opens the full map
    engine.frame(kFrame);
    EXPECT_TRUE(mapClose->activeSelf());
    EXPECT_TRUE(hintShown(mapClose));
    EXPECT_FALSE(hintShown(fullMap));
    // A step that has fired switches its handler off, so it cannot fire twice.
    EXPECT_FALSE(fullMap->getComponent<TutorialHandler>()->enabled());

    click(mapClose);
    engine.frame(kFrame);
    EXPECT_TRUE(engine::Minimap::tutorialFlag()) << "the map step sets the flag again";
    EXPECT_TRUE(look->activeSelf());
    EXPECT_TRUE(hintShown(look));
    EXPECT_FALSE(hintShown(mapClose));
    // The look pad is known to be shown at this point, so this says that the walking region is
    // still hidden.
    EXPECT_FALSE(look->activeSelf() && walk->activeSelf());

    hold("Look-TrackPad");
    EXPECT_TRUE(walk->activeSelf());
    EXPECT_TRUE(partShown(scene_layout::walkStick(walk))) << "the joystick shows";
    EXPECT_FALSE(hintShown(look));
    // Looking around does not finish the stage; only the walking step stores the key.
    EXPECT_FALSE(keys::tutorial1.exists());
    EXPECT_TRUE(shown(c.hud().SkipTutorialButton));

    // The touch control is called "Joystick", while the tutorial control around it is
    // "Joystick-Walk-Region".
    hold("Joystick");
    EXPECT_EQ(keys::tutorial1.get(), "Yes");
    EXPECT_FALSE(shown(c.hud().SkipTutorialButton));
    EXPECT_FALSE(walk->getComponent<TutorialHandler>()->enabled());
}

TEST_F(TutorialTest, TheWalkingStepFiresWhateverStepTheChainIsAt) {
    enterAt(1);
    // Shown by hand with the map and look steps not done, to prove that the walking step does not
    // check what came before it.
    control("Joystick-Walk-Region")->setActive(true);
    hold("Joystick");
    EXPECT_EQ(keys::tutorial1.get(), "Yes");
    EXPECT_FALSE(shown(gc().hud().SkipTutorialButton));
}

TEST_F(TutorialTest, TheMapStepsDoNotFireOnceStageOneIsDone) {
    enterAt(1);
    // Set after the set-up has run, so the map handlers are in place and must notice for
    // themselves that the stage is done.
    keys::tutorial1.set("Yes");
    GameObject* mapClose = control("Button-MapClose");
    click(control("Button-FullMap"));
    engine.frame(kFrame);
    EXPECT_FALSE(mapClose->activeSelf());
    // The map step did not show this button, so the test does, in order to try the closing step as
    // well.
    mapClose->setActive(true);
    click(mapClose);
    engine.frame(kFrame);
    EXPECT_FALSE(control("Look-TrackPad")->activeSelf());
    // Still enabled because the step did not fire; firing would have switched it off.
    EXPECT_TRUE(mapClose->getComponent<TutorialHandler>()->enabled());
}

TEST_F(TutorialTest, StageTwoLeadsThroughPressesThenClicksToThePickUpButton) {
    keys::tutorial1.set("Yes");
    enterAt(2);
    GameController& c = gc();
    GameObject* jump = control("Button-Jump");
    GameObject* fire = control("Button-Fire");
    GameObject* backpack = control("Button-InevDlg");
    GameObject* crafting = control("Button-CraftingDlg");
    GameObject* tasks = control("Button-MissionAndTask");
    GameObject* autoPick = control("AutoButton");

    // Jump and fire are touch controls and need tap(). The later steps answer to a click, with no
    // frame needed in between.
    tap("Button-Jump");
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_TRUE(partShown(scene_layout::fireHint(fire)));
    // The knife icon replaces the hands because this stage gives the player the knife.
    EXPECT_TRUE(partShown(scene_layout::fireChild(fire, scene_layout::FireChild::KnifeIcon)));
    EXPECT_FALSE(partShown(scene_layout::fireChild(fire, scene_layout::FireChild::HandsIcon)));
    EXPECT_FALSE(hintShown(jump));

    tap("Button-Fire");
    EXPECT_FALSE(partShown(scene_layout::fireHint(fire)));
    EXPECT_TRUE(backpack->activeSelf());
    EXPECT_TRUE(hintShown(backpack));

    click(backpack);
    EXPECT_TRUE(crafting->activeSelf());
    EXPECT_TRUE(hintShown(crafting));
    EXPECT_TRUE(shown(c.hud().InvArrowTutorial));
    EXPECT_FALSE(hintShown(backpack));

    click(crafting);
    EXPECT_TRUE(tasks->activeSelf());
    click(tasks);
    EXPECT_TRUE(autoPick->activeSelf());
    EXPECT_TRUE(hintShown(autoPick));
    // All but the last step are done, and the stage must not yet count as finished.
    EXPECT_FALSE(keys::tutorial2.exists());

    click(autoPick);
    EXPECT_EQ(keys::tutorial2.get(), "Yes");
    EXPECT_FALSE(hintShown(autoPick));
    EXPECT_FALSE(shown(c.hud().SkipTutorialButton));
    EXPECT_EQ(keys::mission.get(), 2) << "finishing stage 2 leaves the mission alone";
}

TEST_F(TutorialTest, Mission2HandedInBeforeStageTwoEndsClosesTheStageAndNoAppleComesAgain) {
    keys::tutorial1.set("Yes");
    enterAt(2);
    ASSERT_THAT(backpack(), testing::ElementsAre("Apple x1")) << "the stage's apple";
    StorageInventory::storageflag = true;
    // With storageflag set, adding ten of item 36 completes mission 2: the mission moves to 3 and
    // stage two is stored as done, although none of its steps were played.
    gc().player()._inventory->addItemToInventory(36, 10);
    EXPECT_EQ(keys::mission.get(), 3);
    EXPECT_EQ(keys::tutorial2.get(), "Yes");
    // A result above 0 means that a new controller came up, so the scene has been loaded again.
    ASSERT_GT(runUntilNewController(), 0);
    // Runs past the new scene's set-up at 1 s, the moment at which a second apple would be handed
    // out.
    run(1.5);
    EXPECT_THAT(backpack(), testing::ElementsAre("Apple x1")) << "the stage's apple only, not a second";
}

TEST_F(TutorialTest, AClickStepControlDoesNotFireOnAPressAndOnlyWhileEnabled) {
    keys::tutorial1.set("Yes");
    enterAt(2);
    GameObject* crafting = control("Button-CraftingDlg");
    // Shown by hand, since the steps that lead to it are not played here.
    crafting->setActive(true);
    auto* handler = crafting->getComponent<TutorialHandler>();
    // Even a touch button on it would not fire the step through the per-frame check.
    crafting->addComponent<engine::TouchButton>();
    tap("Button-CraftingDlg");
    EXPECT_TRUE(handler->enabled());
    EXPECT_FALSE(control("Button-MissionAndTask")->activeSelf());

    handler->setEnabled(false);
    // Called directly, as a click would do it: a disabled handler must ignore the call and leave
    // the next control hidden.
    handler->InvItemsHandle();
    EXPECT_FALSE(control("Button-MissionAndTask")->activeSelf());
}

TEST_F(TutorialTest, SkipStoresBothStagesMovesToMission4AndReloads) {
    struct Case {
        int mission;
        bool mapArrow;
    } cases[] = {{1, true}, {2, false}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        engine::Prefs::deleteAll();
        // Missions 2 and 3 come after stage one, so its key is stored to match.
        if (c.mission > 1) keys::tutorial1.set("Yes");
        enterAt(c.mission);
        click(gc().hud().SkipTutorialButton.get());
        EXPECT_EQ(keys::tutorial1.get(), "Yes");
        EXPECT_EQ(keys::tutorial2.get(), "Yes");
        EXPECT_EQ(keys::mission.get(), 4);
        EXPECT_FALSE(shown(gc().hud().SkipTutorialButton));
        // Skipping does not take the map arrow away; it stays up at mission 1, where the set-up
        // showed it.
        EXPECT_EQ(shown(gc().hud().MiniMapArrowTutorial), c.mapArrow);
        EXPECT_TRUE(shown(gc().dialogs().Fadebackground)) << "the reload is under way";
        // What skipping changes on screen depends on the stage it interrupts: stage one swaps the
        // map button for the walking region, while stage two puts the hands icon back, hides the
        // fire hint and shows the pick-up button.
        if (c.mission == 1) {
            EXPECT_FALSE(control("Button-FullMap")->activeSelf());
            EXPECT_TRUE(control("Joystick-Walk-Region")->activeSelf());
        }
        if (c.mission == 2) {
            EXPECT_TRUE(partShown(
                scene_layout::fireChild(control("Button-Fire"), scene_layout::FireChild::HandsIcon)));
            EXPECT_FALSE(partShown(scene_layout::fireHint(control("Button-Fire"))));
            EXPECT_TRUE(control("AutoButton")->activeSelf());
        }
        EXPECT_GT(runUntilNewController(6), 0);
        // Checked again after the reload, since the new scene's start must not move the mission.
        EXPECT_EQ(keys::mission.get(), 4);
    }
}

// The run button is no step of the tutorial: it stands beside the jump button and shows with it.
TEST_F(TutorialTest, TheRunButtonShowsWithTheJumpButtonAndIsThePlayersRunButton) {
    struct Case {
        int mission;
        bool tutorial1;
        bool shown;
    } cases[] = {{1, false, false}, {1, true, false}, {2, true, true}, {4, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + (c.tutorial1 ? " Tutorial1" : ""));
        engine::Prefs::deleteAll();
        if (c.tutorial1) keys::tutorial1.set("Yes");
        enterAt(c.mission);
        // The run button is a child of the jump button and is hidden along with it. That is why
        // the next check uses activeInHierarchy(), which takes the parents into account.
        engine::Transform* run = control("Button-Jump")->transform().find("Button-Run");
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->gameObject()->activeInHierarchy(), c.shown);
        auto* button = run->gameObject()->getComponent<engine::RunButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(gc().player().PlayerObj->getComponent<engine::PlayerMovement>()->runButton.get(), button);
        // It must stay out of the tutorial's list, or the set-up would show and hide it as a step
        // of its own.
        for (const auto& step : gc().hud().tutorialButtons) EXPECT_NE(step.get(), run->gameObject());
        // The taps below are tried only where the button can be seen.
        if (!c.shown) continue;
        // The first tap latches the button and the second releases it.
        tap("Button-Run");
        EXPECT_TRUE(button->latched()) << "a tap keeps the player running";
        tap("Button-Run");
        EXPECT_FALSE(button->latched());
    }
}

}  // namespace
