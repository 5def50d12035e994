/*
 * Checks how the axe, pickaxe, knife and bow are restored, worn down, broken and shown to the
 * player. Tests store ownership and use counts in the preference keys, start the scene at a
 * mission with play(), then act through kills, felled trees, button presses or direct controller
 * calls. Results are read back from the keys, the HUD gauges, the tool bar, the weapon slots and
 * the ToolState flags and class-wide counters. Keys are written before play() so that start-up
 * picks them up; a later change is taken up by calling WeaponStates().
 */
#include <gmock/gmock.h>

#include "PlayFixture.h"
#include "gameplay/Animator.h"
#include "gameplay/FireButtonIcon.h"
#include "gameplay/SceneLayout.h"

namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Weapon slot numbers as switchToSlot() and currentSlot() use them, not positions on the tool bar:
// the pickaxe is weapon slot 16, yet sits at tool bar button 1 when only the axe comes before it.
constexpr int kBareHands = 0, kKnifeSlot = 1, kBowSlot = 8, kAxeSlot = 15, kPickAxeSlot = 16;

struct StoredTool {
    const char* name;
    const StringKey* owned;
    const IntKey* uses;
    // A pointer to member lets a row name its gauge before the scene exists; it is applied to
    // gc().hud() after play().
    engine::Ref<engine::Image> GameHud::*gauge;
    bool ToolState::*flag;
    // Uses already spent, not uses left: 2 on an axe that lasts 5 leaves 3/5 of the gauge.
    int storedUses;
    float gaugeAtStart;
};

class ToolsTest : public PlayTest {
protected:
    // Writes the stored keys only. The scene takes them up at the next play() or WeaponStates(),
    // and `used` counts up from 0 towards the tool's limit.
    void own(const StringKey& owned, const IntKey& uses, int used) {
        owned.set("Yes");
        uses.set(used);
    }
};

TEST_F(ToolsTest, StoredToolsComeBackOnTheToolBarWithTheirWear) {
    // Each gauge starts at 1 - uses / limit, with limits of 5 for the axe, 3 for the knife and 4
    // for the bow: 1 - 2/5 = 0.6, 1 - 2/3 = 1/3 and 1 - 1/4 = 0.75.
    const StoredTool tools[] = {
        {"Axe", &keys::axeHave, &keys::axeCount, &GameHud::Axe_Fill, &ToolState::axeflag, 2, 0.6f},
        {"PickAxe", &keys::pickAxeHave, &keys::pickAxeCount, &GameHud::PickAxe_Fill, &ToolState::pickaxeflag,
         0, 1.0f},
        {"Knife", &keys::knifeHave, &keys::knifeCount, &GameHud::Knife_Fill, &ToolState::knifflag, 2,
         1.0f / 3},
        {"Bow", &keys::bowHave, &keys::bowCount, &GameHud::Bow_Fill, &ToolState::bowflag, 1, 0.75f},
    };
    for (const StoredTool& tool : tools) own(*tool.owned, *tool.uses, tool.storedUses);
    play(13);

    EXPECT_THAT(toolBar(), ElementsAre("Axe", "PickAxe", "Knife", "Bow"));
    for (const StoredTool& tool : tools) {
        SCOPED_TRACE(tool.name);
        EXPECT_TRUE(gc().toolState().*tool.flag);
        EXPECT_NEAR((gc().hud().*tool.gauge)->fillAmount(), tool.gaugeAtStart, 1e-5);
        EXPECT_TRUE(weapon(tool.name)->haveWeapon);
    }
    // The counters must carry the stored wear too, because breaking depends on them and not on the
    // gauge.
    EXPECT_EQ(ToolState::countaxe, 2);
    EXPECT_EQ(ToolState::knifecountattack, 2);
    EXPECT_EQ(ToolState::bowcountattack, 1);
}

TEST_F(ToolsTest, BrokenAndNeverMadeToolsStayOffTheBarAndOutOfHand) {
    // "No" stands for a tool that broke, while the knife's keys are left alone as for one never
    // made. Both must end up off the bar and unavailable.
    keys::axeHave.set("No");
    own(keys::bowHave, keys::bowCount, 0);
    play(17);
    EXPECT_THAT(toolBar(), ElementsAre("Bow"));
    EXPECT_FALSE(gc().toolState().axeflag);
    EXPECT_FALSE(weapon("Axe")->haveWeapon);
    EXPECT_FALSE(weapon("Knife")->haveWeapon);
    EXPECT_FALSE(weapons().switchToSlot(kAxeSlot));
    EXPECT_TRUE(weapons().switchToSlot(kBowSlot));
}

TEST_F(ToolsTest, RestoringAgainAfterACraftAddsTheNewToolWithoutDoublingTheOthers) {
    own(keys::axeHave, keys::axeCount, 1);
    play(6);
    // Stored while the scene is running, as a craft would leave it. The axe is already on the bar,
    // so the second restore must add the pickaxe without listing the axe twice.
    own(keys::pickAxeHave, keys::pickAxeCount, 0);
    gc().WeaponStates();
    EXPECT_THAT(toolBar(), ElementsAre("Axe", "PickAxe"));
    EXPECT_NEAR(gc().hud().Axe_Fill->fillAmount(), 0.8f, 1e-5);
    EXPECT_FLOAT_EQ(gc().hud().PickAxe_Fill->fillAmount(), 1.0f);
}

TEST_F(ToolsTest, TheKnifeBreaksOnItsThirdKill) {
    own(keys::knifeHave, keys::knifeCount, 0);
    play(12);
    takeOut(kKnifeSlot);
    EXPECT_EQ(fireIcon(), 1);

    // Two kills out of three leave 1 - 2/3 = 1/3 of the gauge, with the knife still on the bar.
    kill("Rabbit");
    kill("Stag");
    EXPECT_EQ(keys::knifeCount.get(), 2);
    EXPECT_NEAR(gc().hud().Knife_Fill->fillAmount(), 1.0f / 3, 1e-5);
    EXPECT_THAT(toolBar(), ElementsAre("Knife"));

    kill("Rabbit");
    // Breaking clears the ownership, the stored count and the class-wide count together, so no
    // wear is left over for a later knife. It also empties the hand, which brings back fire icon
    // 0.
    EXPECT_EQ(keys::knifeHave.get(), "No");
    EXPECT_EQ(keys::knifeCount.get(), 0);
    EXPECT_EQ(ToolState::knifecountattack, 0);
    EXPECT_FALSE(gc().toolState().knifflag);
    EXPECT_FALSE(weapon("Knife")->haveWeapon);
    EXPECT_THAT(toolBar(), IsEmpty());
    EXPECT_EQ(weapons().currentSlot(), kBareHands);
    EXPECT_EQ(fireIcon(), 0);
}

TEST_F(ToolsTest, AKnifeRestoredWornTwiceBreaksOnTheNextKill) {
    own(keys::knifeHave, keys::knifeCount, 2);
    play(12);
    takeOut(kKnifeSlot);
    kill("Rabbit");
    EXPECT_EQ(keys::knifeHave.get(), "No");
    EXPECT_EQ(keys::knifeCount.get(), 0);
    // The gauge has to be emptied as such: worked out from the count, now back at 0, it would read
    // 1 - 0/3 = 1.
    EXPECT_FLOAT_EQ(gc().hud().Knife_Fill->fillAmount(), 0.0f);
    EXPECT_EQ(weapons().currentSlot(), kBareHands);
}

TEST_F(ToolsTest, TheBowBreaksOnItsFourthKill) {
    own(keys::bowHave, keys::bowCount, 0);
    play(17);
    takeOut(kBowSlot);
    EXPECT_EQ(fireIcon(), 2);
    // Three of four uses leave 1 - 3/4 = 0.25 and the bow is still owned; the fourth kill breaks
    // it.
    for (int i = 0; i < 3; ++i) kill("Stag");
    EXPECT_EQ(keys::bowCount.get(), 3);
    EXPECT_NEAR(gc().hud().Bow_Fill->fillAmount(), 0.25f, 1e-5);
    EXPECT_EQ(keys::bowHave.get(), "Yes");
    kill("Stag");
    EXPECT_EQ(keys::bowHave.get(), "No");
    EXPECT_EQ(keys::bowCount.get(), 0);
    EXPECT_FALSE(weapon("Bow")->haveWeapon);
    EXPECT_THAT(toolBar(), IsEmpty());
}

TEST_F(ToolsTest, AHuntingWeaponsGaugeReadsTheSameInPlayAndAfterARestart) {
    struct Case {
        const char* name;
        const StringKey* owned;
        const IntKey* uses;
        engine::Ref<engine::Image> GameHud::*gauge;
        int slot;
        int kills;
    };
    const Case cases[] = {
        {"knife once", &keys::knifeHave, &keys::knifeCount, &GameHud::Knife_Fill, kKnifeSlot, 1},
        {"knife twice", &keys::knifeHave, &keys::knifeCount, &GameHud::Knife_Fill, kKnifeSlot, 2},
        {"bow once", &keys::bowHave, &keys::bowCount, &GameHud::Bow_Fill, kBowSlot, 1},
        {"bow three times", &keys::bowHave, &keys::bowCount, &GameHud::Bow_Fill, kBowSlot, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets this weapon's count back to 0 after the previous row. A knife from an earlier row
        // may still be owned, which does no harm because a kill wears only the weapon in hand.
        own(*c.owned, *c.uses, 0);
        play(17);
        takeOut(c.slot);
        for (int i = 0; i < c.kills; ++i) kill("Stag");
        // Kept from before the second play(17), which rebuilds the gauge from the stored count.
        // The value reached by kills and the rebuilt one must agree, for example 2/3 after one
        // knife kill.
        const float inPlay = (gc().hud().*c.gauge)->fillAmount();
        play(17);
        EXPECT_FLOAT_EQ((gc().hud().*c.gauge)->fillAmount(), inPlay);
    }
}

TEST_F(ToolsTest, AKillWithTheKnifeInHandWearsOnlyTheKnife) {
    own(keys::knifeHave, keys::knifeCount, 0);
    own(keys::bowHave, keys::bowCount, 0);
    play(17);
    takeOut(kKnifeSlot);
    kill("Stag");
    EXPECT_EQ(keys::knifeCount.get(), 1);
    EXPECT_EQ(keys::bowCount.get(), 0);
}

TEST_F(ToolsTest, AKillWithNeitherKnifeNorBowInHandWearsNothing) {
    // Starting both at 1 rather than 0 makes an extra use and a reset to 0 equally visible.
    own(keys::knifeHave, keys::knifeCount, 1);
    own(keys::bowHave, keys::bowCount, 1);
    own(keys::axeHave, keys::axeCount, 0);
    play(17);
    takeOut(kAxeSlot);
    // An axe at its limit that nothing has broken yet shows whether the kill asked for a break.
    ToolState::countaxe = 5;
    kill("Stag");
    takeOut(kBareHands);
    kill("Rabbit");
    EXPECT_EQ(keys::knifeCount.get(), 1);
    EXPECT_EQ(keys::bowCount.get(), 1);
    EXPECT_EQ(keys::axeHave.get(), "Yes");
    EXPECT_TRUE(weapon("Axe")->haveWeapon);
}

TEST_F(ToolsTest, AxeAndPickAxeBothWornOutBreakOnePerReset) {
    own(keys::axeHave, keys::axeCount, 5);
    own(keys::pickAxeHave, keys::pickAxeCount, 5);
    play(10);
    // One call breaks at most one tool, and the axe comes first. The pickaxe keeps its count of 5,
    // which is how the next call still finds it worn out.
    gc().Weapons_Reset();
    EXPECT_EQ(keys::axeHave.get(), "No");
    EXPECT_EQ(keys::pickAxeHave.get(), "Yes");
    EXPECT_EQ(ToolState::pickaxecount, 5);
    EXPECT_THAT(toolBar(), ElementsAre("PickAxe"));
    EXPECT_FALSE(weapon("Axe")->haveWeapon);
    EXPECT_TRUE(weapon("PickAxe")->haveWeapon);

    gc().Weapons_Reset();
    EXPECT_EQ(keys::pickAxeHave.get(), "No");
    EXPECT_EQ(keys::pickAxeCount.get(), 0);
    EXPECT_THAT(toolBar(), IsEmpty());

    // With nothing left to break, a further call must change nothing.
    gc().Weapons_Reset();
    EXPECT_EQ(keys::axeHave.get(), "No");
    EXPECT_EQ(keys::pickAxeHave.get(), "No");
}

TEST_F(ToolsTest, OneFelledTreeTakesAFifthOfTheAxe) {
    own(keys::axeHave, keys::axeCount, 0);
    play(8);
    takeOut(kAxeSlot);
    EXPECT_EQ(fireIcon(), 3);
    fellTree();
    EXPECT_FLOAT_EQ(gc().hud().Axe_Fill->fillAmount(), 0.8f);
    EXPECT_EQ(keys::axeCount.get(), 1);
    EXPECT_THAT(backpack(), ElementsAre("Wood x10"));
}

TEST_F(ToolsTest, TheFifthFelledTreeBreaksTheAxe) {
    // Four stored uses plus this tree make 5, the axe's limit.
    own(keys::axeHave, keys::axeCount, 4);
    play(8);
    takeOut(kAxeSlot);
    fellTree();
    EXPECT_EQ(keys::axeHave.get(), "No");
    EXPECT_EQ(keys::axeCount.get(), 0);
    EXPECT_EQ(weapons().currentSlot(), kBareHands);
    EXPECT_THAT(toolBar(), IsEmpty());
}

TEST_F(ToolsTest, AToolBarSlotTakesOutItsTool) {
    own(keys::axeHave, keys::axeCount, 0);
    own(keys::pickAxeHave, keys::pickAxeCount, 0);
    play(10);
    press(gc().hud().ToolBar_Button[1].get());
    // Gives the weapon change time to finish before the current weapon is read.
    run(0.4);
    EXPECT_EQ(weapons().currentSlot(), kPickAxeSlot);
    EXPECT_EQ(weapons().currentWeapon(), weapon("PickAxe"));
    EXPECT_EQ(fireIcon(), 4);
    press(gc().hud().ToolBar_Button[0].get());
    run(0.4);
    EXPECT_EQ(weapons().currentWeapon(), weapon("Axe"));
    EXPECT_EQ(fireIcon(), 3);
}

TEST_F(ToolsTest, ASlotWithoutAToolPictureTakesOutNothing) {
    own(keys::axeHave, keys::axeCount, 0);
    play(10);
    takeOut(kAxeSlot);
    // With only the axe on the bar, button 3 has no picture. It is switched on by hand so that the
    // press meets a missing picture and not merely a hidden button.
    GameObject* slot = gc().hud().ToolBar_Button[3].get();
    slot->setActive(true);
    press(slot);
    run(0.4);
    EXPECT_EQ(weapons().currentSlot(), kAxeSlot);
}

TEST_F(ToolsTest, TheFireButtonIconFollowsTheWeaponSlot) {
    struct Case {
        int mission;
        int slot;
        int icon;
    };
    const Case cases[] = {
        {10, kBareHands, 0}, {10, kKnifeSlot, 1},   {10, kBowSlot, 2},
        {10, kAxeSlot, 3},   {10, kPickAxeSlot, 4}, {10, 5, 3},  // a slot without an icon keeps the last one
        {2, kKnifeSlot, 3},                                      // the tutorial owns the icons at mission 2
        {2, kBowSlot, 2},
    };
    play(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << " slot " << c.slot);
        // The mission changes without a new start, so showIconFor() must read the key when it is
        // called.
        keys::mission.set(c.mission);
        // Puts icon 3 up first, so a call that changes nothing is seen as 3. The knife at mission
        // 2 leaves it there, while the bow still changes it to 2.
        FireButtonIcon::showIconFor(kAxeSlot);
        FireButtonIcon::showIconFor(c.slot);
        EXPECT_EQ(fireIcon(), c.icon);
    }
}

TEST_F(ToolsTest, TheToolBarTogglesDownAndUp) {
    play(5);
    Animator& bar = *gc().hud().ToolBarPannal.get();
    gc().ToolBarOpenClose();
    EXPECT_EQ(bar.currentState(), "ToolDown");
    // The flag is true while the bar is down.
    EXPECT_TRUE(gc().hud().ToolBarFlag);
    gc().ToolBarOpenClose();
    EXPECT_EQ(bar.currentState(), "ToolUp");
    EXPECT_FALSE(gc().hud().ToolBarFlag);
    // Each call plays exactly one animation.
    EXPECT_EQ(bar.playCount(), 2);
}

TEST_F(ToolsTest, TheSideBarClosesAndOpensAndTurnsItsArrow) {
    play(5);
    Animator& bar = *gc().hud().OpenBar.get();
    engine::Transform& arrow = scene_layout::sideBarArrow(bar.gameObject())->transform();
    gc().BarController();
    EXPECT_EQ(bar.currentState(), "CloseBar");
    // Going by the values, the flag is true while the side bar is closed and false once it is open
    // again.
    EXPECT_TRUE(gc().hud().OpenBarFlag);
    EXPECT_FLOAT_EQ(arrow.localScale().x, 1.0f);
    gc().BarController();
    EXPECT_EQ(bar.currentState(), "OpenBar");
    EXPECT_FALSE(gc().hud().OpenBarFlag);
    // The arrow turns by mirroring its x scale, 1 when closed and -1 when open; y must stay as it
    // is.
    EXPECT_FLOAT_EQ(arrow.localScale().x, -1.0f);
    EXPECT_FLOAT_EQ(arrow.localScale().y, 1.0f);
}

}  // namespace
