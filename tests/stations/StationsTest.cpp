/*
 * Runs the campfire and the tanning rack frame by frame and checks the backpack, the stored
 * record, the bars and the notices. CookedItem() is the press: it takes the ingredients and stores
 * a fill in the station's timer key, which frames then raise by about 0.001 each until the bar is
 * full and the product is handed over. additem() is that last step alone. The static flags and
 * stored keys are shared state, so a test that needs leftovers sets them before begin().
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "platform/physics/Rigidbody.h"
#include "stations/PickUpItem.h"
#include "stations/StationFixture.h"
#include "stations/TargetsInRange.h"

namespace stationtest {
namespace {

using Stations = StationTest;
using Units = std::map<std::string, int>;

// ---- the stations' parts ----

// The parts the stations find by name are the ones the game scene's builders made for them.
TEST_F(Stations, EachPartTheStationsUseIsTheOneBuiltForIt) {
    using station_layout::Notice;
    using station_layout::StationButton;
    struct Part {
        const char* what;
        GameObject* found;
        const char* name;
    };
    const std::vector<Part> parts{
        {"campfire display", station_layout::display(campfire->gameObject()), "Display"},
        {"campfire effect", station_layout::effect(campfire->gameObject()), "Fire"},
        {"rack display", station_layout::display(rack->gameObject()), "Display"},
        {"button frame", station_layout::button(ui.buttons, StationButton::Frame), "Frame"},
        {"cook button", station_layout::button(ui.buttons, StationButton::Cook), "CookButton"},
        {"tan button", station_layout::button(ui.buttons, StationButton::Tan), "TanButton"},
        {"missing notice", station_layout::notice(ui.notices, Notice::NotEnough), "NotEnough"},
        {"cooked notice", station_layout::notice(ui.notices, Notice::FoodCooked), "FoodCooked"},
        {"leather notice", station_layout::notice(ui.notices, Notice::LeatherReady), "LeatherReady"},
    };
    for (const Part& p : parts) {
        ASSERT_NE(p.found, nullptr) << p.what;
        EXPECT_EQ(p.found->name(), p.name) << p.what;
    }
    EXPECT_EQ(station_layout::effect(rack->gameObject()), nullptr) << "the rack has no effect";
    for (ProcessingStation* station : std::vector<ProcessingStation*>{campfire, rack}) {
        // The climb starts at the bar's own transform and follows the parents. If the display is
        // not among them it runs past the root and leaves `bar` null, which the check below
        // catches.
        const engine::Transform* display = &station_layout::display(station->gameObject())->transform();
        const engine::Transform* bar = &station->cookfill->gameObject()->transform();
        while (bar && bar != display) bar = bar->parent();
        EXPECT_NE(bar, nullptr) << station->recipe().kind
                                << ": the bar the process fills is over its display";
    }
}

// ---- the press ----

TEST_F(Stations, TooFewIngredientsShowTheMissingNoticeAndTakeNothing) {
    struct Case {
        int wood, meat;
    };
    begin();
    // The recipe is 10 wood and 1 meat, and each case falls short in one way: 9 of the 10 wood, no
    // meat, no wood.
    for (const Case c : std::vector<Case>{{9, 5}, {10, 0}, {0, 1}}) {
        SCOPED_TRACE(std::to_string(c.wood) + " wood, " + std::to_string(c.meat) + " meat");
        if (c.wood) grant(45, c.wood);
        if (c.meat) grant(46, c.meat);
        campfire->CookedItem();
        step();
        EXPECT_EQ(notices(), std::vector<std::string>{"NotEnough"});
        EXPECT_EQ(held("Wood"), c.wood);
        EXPECT_EQ(held("Meat"), c.meat);
        // The flag is true while no process runs, so a refused press has to leave it set.
        EXPECT_TRUE(FireCampHandler::flag);
        EXPECT_EQ(controller->counts().woodcount + controller->counts().meatcount, 0)
            << "the counters are cleared";
        runSeconds(2);
        EXPECT_TRUE(notices().empty()) << "the notice closes after 2 s";
        // Without this the cases would add up: the 5 meat left from the first and the 10 wood of
        // the second would make a full recipe, and the press would start cooking.
        inventory->deleteAllItems();
        step();
    }
    EXPECT_FALSE(keys::meatTimer.exists());
}

TEST_F(Stations, EnoughIngredientsStartCookingAndTheRecordLosesThemAtOnce) {
    begin();
    grant(45, 12);
    grant(46, 3);
    standFrom(campfire, 2);
    ASSERT_TRUE(cookButton()->activeSelf());
    campfire->CookedItem();
    step();
    EXPECT_EQ(held("Wood"), 2);
    EXPECT_EQ(held("Meat"), 2);
    EXPECT_FALSE(cookButton()->activeSelf());
    EXPECT_TRUE(fire()->activeSelf());
    EXPECT_FALSE(FireCampHandler::flag || FireCampHandler::Buttonflag);
    EXPECT_TRUE(keys::meatTimer.exists());
    EXPECT_EQ(stored(), (Units{{"Wood", 2}, {"Meat", 2}})) << "written with the process under way";

    const float before = fill(campfire);
    campfire->CookedItem();
    step();
    EXPECT_EQ(held("Wood"), 2) << "a press while cooking takes nothing";
    EXPECT_GT(fill(campfire), before);
}

// The quit comes before the next frame: the progress is stored with the press itself, so the next
// start resumes the process whose ingredients the record has lost.
TEST_F(Stations, QuittingRightAfterAPressStoresTheRecordWithoutTheIngredients) {
    begin();
    grant(45, 10);
    grant(46, 1);
    rack->gameObject()->transform().setPosition({0, 0, 0});
    grant(41, 1);
    campfire->CookedItem();
    rack->CookedItem();
    // No frame runs between the presses and this call, so the record can only have lost the
    // ingredients through the presses themselves.
    runPendingSaves();
    EXPECT_EQ(stored(), Units{});
    EXPECT_TRUE(keys::meatTimer.exists() && keys::leatherTimer.exists());
}

// ---- the process ----

TEST_F(Stations, AFullBarAfterAboutAThousandFramesPutsTheCookedMeatInTheBackpack) {
    begin();
    grant(45, 10);
    grant(46, 1);
    campfire->CookedItem();
    const int frames = framesUntilIdle(campfire);
    // A bar that runs from 0 to 1 by about 0.001 a frame needs 1000 frames. The -1 that
    // framesUntilIdle() gives after 1200 frames fails here too.
    EXPECT_NEAR(frames, 1000, 5);
    EXPECT_FALSE(keys::meatTimer.exists());
    EXPECT_EQ(fill(campfire), 0);
    EXPECT_FALSE(fire()->activeSelf());
    EXPECT_EQ(held("CookedMeat"), 1) << "the product comes as the process ends";
    EXPECT_EQ(notices(), std::vector<std::string>{"FoodCooked"});
    EXPECT_EQ(stored()["CookedMeat"], 1);

    standFrom(campfire, 2);
    EXPECT_TRUE(cookButton()->activeSelf()) << "the button shows again near an idle campfire";
}

TEST_F(Stations, TheProductJoinsAStackWithRoomAndIsLostWhenTheBackpackIsFull) {
    struct Case {
        const char* name;
        int cookedBefore;  // a stack of item 48 already held
        bool fill;         // every other slot taken by an axe
        int cookedAfter;
        bool fullNotice;
    };
    const std::vector<Case> cases = {
        {"a stack with room", 3, false, 4, false},
        {"a full backpack with room for exactly the product", 9, true, 10, false},
        {"a full backpack with a full stack", 10, true, 10, true},
        {"a full backpack", 0, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inventory->deleteAllItems();
        // The dialog opened in the third case would otherwise still be up in the fourth and
        // satisfy it without a new refusal.
        controller->dialogs().ItemCraftNotificationdlg->setActive(false);
        step();
        if (c.cookedBefore) grant(48, c.cookedBefore);
        // Axes go in one at a time until the item list is as long as the grid has slots. The loop
        // ends only because each axe lengthens the list.
        if (c.fill)
            while (static_cast<int>(inventory->getItemList().size()) < inventory->width * inventory->height)
                grant(51, 1);
        campfire->additem();
        step();
        // A stack holds 10: 3 becomes 4 and 9 becomes 10, but at 10, or with no stack and no free
        // slot, the product is lost.
        EXPECT_EQ(held("CookedMeat"), c.cookedAfter);
        EXPECT_EQ(controller->dialogs().ItemCraftNotificationdlg->activeSelf(), c.fullNotice);
        EXPECT_EQ(notices(), std::vector<std::string>{"FoodCooked"});
    }
}

TEST_F(Stations, StoredFillsResumeWithoutTakingIngredientsAgain) {
    // Set before begin(), since the stations look for a process to resume as they start.
    keys::meatTimer.set(0.4f);
    keys::leatherTimer.set(0.7f);
    begin();
    const float cooking = fill(campfire), tanning = fill(rack);
    EXPECT_FALSE(fire()->activeSelf()) << "the fire is not lit again";
    EXPECT_FALSE(FireCampHandler::flag || FireCampHandler::Buttonflag);
    EXPECT_FALSE(TanningRackHandler::flag || TanningRackHandler::Buttonflag);
    grant(45, 10);
    grant(46, 1);
    grant(41, 1);
    struct Case {
        ProcessingStation* station;
        const FloatKey& key;
        float stored, shown;
        GameObject* button;
    };
    for (const Case& c : std::vector<Case>{{campfire, keys::meatTimer, 0.4f, cooking, cookButton()},
                                           {rack, keys::leatherTimer, 0.7f, tanning, tanButton()}}) {
        SCOPED_TRACE(c.station->recipe().kind);
        EXPECT_GT(c.shown, c.stored);
        EXPECT_LT(c.shown, c.stored + 0.05f) << "the bar goes on from the stored fill";
        EXPECT_TRUE(display(c.station)->activeSelf());
        standFrom(c.station, 1);
        EXPECT_FALSE(c.button->activeSelf());
        c.station->CookedItem();
        // Read afresh, because the rack has gone on tanning through the campfire's 100 frames and
        // is well past the fill it showed at the start.
        const float at = c.key.get();
        step(100);
        EXPECT_NEAR(c.key.get(), at + 0.1f, 0.002f);
    }
    EXPECT_EQ(held("Wood"), 10);
    EXPECT_EQ(held("Meat"), 1);
    EXPECT_EQ(held("Rawhide"), 1);
}

TEST_F(Stations, FlagsLeftByAnotherSlotOrSceneDoNotKeepTheButtonsHidden) {
    // Static, so they outlast a scene. False is what a running process leaves, but no timer key is
    // stored here, so both stations must start as idle all the same.
    FireCampHandler::flag = FireCampHandler::Buttonflag = false;
    TanningRackHandler::flag = TanningRackHandler::Buttonflag = false;
    begin();
    standFrom(campfire, 2);
    EXPECT_TRUE(cookButton()->activeSelf());
    standFrom(rack, 2);
    EXPECT_TRUE(tanButton()->activeSelf());
    grant(41, 1);
    rack->CookedItem();
    step();
    EXPECT_EQ(held("Rawhide"), 0);
}

// ---- proximity ----

TEST_F(Stations, TheButtonShowsWithinThreeUnitsAndHidesInTheRingToFour) {
    struct Step {
        float distance;
        bool button, display;
    };
    begin();
    // The order matters, as each row starts from what the one before left. Up to 3 units shows the
    // button and the ring from there to 4 hides it, while farther out nothing changes: the jump
    // from 2.5 to 6 skips the ring and keeps it shown, but 4.5 after 3.9 keeps it hidden.
    const std::vector<Step> walk = {
        {5, false, false},  {2, true, true}, {3, true, true},      {3.5f, false, false},
        {2.5f, true, true}, {6, true, true}, {3.9f, false, false}, {4.5f, false, false},
    };
    for (const Step& s : walk) {
        SCOPED_TRACE("at " + std::to_string(s.distance));
        standFrom(campfire, s.distance);
        EXPECT_EQ(cookButton()->activeSelf(), s.button);
        EXPECT_EQ(display(campfire)->activeSelf(), s.display);
    }
}

TEST_F(Stations, WhileCookingWalkingAwayKeepsTheProgressShown) {
    begin();
    grant(45, 10);
    grant(46, 1);
    standFrom(campfire, 2);
    campfire->CookedItem();
    // Both 3.5 and 3.8 lie in the ring that hides an idle station's display, and 2 is near enough
    // to show its button; a running process overrides both.
    for (float d : {3.5f, 2.0f, 3.8f, 8.0f}) {
        standFrom(campfire, d);
        EXPECT_TRUE(display(campfire)->activeSelf()) << d;
        EXPECT_FALSE(cookButton()->activeSelf()) << d;
    }
}

TEST_F(Stations, APlayerWhoComesAfterTheStationStartedStillSeesTheButton) {
    // Without the "Player" tag the player cannot be found by it while the stations start, so they
    // have to notice the player in a later frame.
    player->setTag("Untagged");
    begin();
    player->setTag("Player");
    standFrom(campfire, 2);
    EXPECT_TRUE(cookButton()->activeSelf());
    grant(45, 10);
    grant(46, 1);
    campfire->CookedItem();
    step(1010);
    runSeconds(1);
    EXPECT_EQ(held("CookedMeat"), 1) << "the product reaches the late player's backpack";
}

// ---- the tanning rack ----

TEST_F(Stations, OneRawhideStartsTanningAndTheRecordLosesItAtOnce) {
    begin();
    rack->CookedItem();
    step();
    EXPECT_EQ(notices(), std::vector<std::string>{"NotEnough"}) << "no rawhide";
    grant(41, 1);
    EXPECT_EQ(stored()["Rawhide"], 1);
    rack->CookedItem();
    // Read with no frame after the press, so the press itself must have rewritten the record. A
    // name that is absent reads as 0.
    EXPECT_EQ(stored()["Rawhide"], 0);
    EXPECT_TRUE(keys::leatherTimer.exists());

    keys::leatherTimer.set(0.99f);
    EXPECT_GT(framesUntilIdle(rack), 0);
    runSeconds(1);
    EXPECT_EQ(held("Leather"), 1);
    EXPECT_EQ(notices(), std::vector<std::string>{"LeatherReady"});
}

TEST_F(Stations, AtMissionTwentyTheTenthLeatherCompletesTheTask) {
    struct Case {
        int mission, counterBefore, counterAfter;
        bool completes;
    };
    // Leather counts only at mission 20: the counter goes from 0 to 1 and from 8 to 9, and the
    // tenth sets it back to 0 and moves the mission to 21. At 19 and 21 the counter stays as it
    // was.
    const std::vector<Case> cases = {
        {20, 0, 1, false}, {20, 8, 9, false}, {20, 9, 0, true}, {19, 9, 9, false}, {21, 0, 0, false},
    };
    begin();
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission) + ", counter " + std::to_string(c.counterBefore));
        keys::mission.set(c.mission);
        keys::allCounter.set(c.counterBefore);
        rack->additem();
        step();
        EXPECT_EQ(keys::allCounter.get(), c.counterAfter);
        EXPECT_EQ(keys::mission.get(), c.completes ? c.mission + 1 : c.mission);
    }
}

TEST_F(Stations, CookingAndTanningRunTogetherEachWithItsBarAndKey) {
    begin();
    grant(45, 10);
    grant(46, 1);
    grant(41, 1);
    campfire->CookedItem();
    // The head start keeps the two apart: at the checks the fire has had 300 frames, about 0.3,
    // and the rack 100, about 0.1. A shared key or bar could not give both.
    step(200);
    rack->CookedItem();
    step(100);
    EXPECT_NEAR(keys::meatTimer.get(), 0.3f, 0.003f);
    EXPECT_NEAR(keys::leatherTimer.get(), 0.1f, 0.003f);
    EXPECT_NEAR(fill(campfire), 0.3f, 0.003f);
    EXPECT_NEAR(fill(rack), 0.1f, 0.003f);
    EXPECT_FALSE(FireCampHandler::flag || TanningRackHandler::flag);
}

// ---- the player's pick-up trigger ----

TEST_F(Stations, AnItemDroppedAtTheDropPointStaysOutOfReachUntilThePlayerStepsToIt) {
    player->addComponent<engine::Rigidbody>()->isKinematic = true;
    stations_content::equipPickUpTrigger(*player, *controller);
    controller->hud().PickUpButton = controller->hud().Pickup_Button = hidden("PickUpButton");
    // In this mode no button press is needed, so position alone decides whether the stone is
    // taken.
    keys::pickItemMode.set("Auto");
    begin();
    const float dropPointAhead = loadGamePlayLayout().dropPointAhead;
    auto stone = engine::Resources::load<ItemDataBaseList>("ItemDatabase")->getItemByID(43);
    GameObject* dropped =
        PickUpItem::spawn(stone, player->transform().position() + Vector3{0, 0.5f, dropPointAhead});
    step(3);
    EXPECT_EQ(held("Stone"), 0);
    EXPECT_FALSE(dropped->isDestroying());
    player->transform().setPosition(player->transform().position() + Vector3{0, 0, 0.5f});
    step(2);
    EXPECT_EQ(held("Stone"), 1);
}

}  // namespace
}  // namespace stationtest
