/*
 * Drives crafting from the choice of a recipe to the finished notification. A test starts at a
 * mission, gives stacks, selects a recipe, raises the batch amount for materials and presses
 * craft. The press takes the ingredients and stores the result at once, while the button's fill,
 * the notification and the task dialog follow over the next seconds, so the checks are placed
 * before and after timed runs. Preference keys hold what is owned or built and the current
 * mission, and they decide whether a press is refused. The card, its batch control and the recipe
 * buttons are checked against the same state.
 */
#include <gmock/gmock.h>

#include "CraftingFixture.h"
#include "gameplay/MissionTable.h"
#include "gameplay/SceneLayout.h"
#include "platform/packages/character/Weapon.h"
#include "platform/ui/Image.h"
#include "platform/ui/Language.h"
#include "platform/ui/Text.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Expected results of notification(), which joins the dialog's title and text with " / ". In the
// cases below kOwned answers for a tool already held, kOnce for structures and outfits already
// made.
constexpr const char* kTooEarly = "抱歉 / 首先完成等级，然后再进行工艺。。。。！";
constexpr const char* kNotEnough = "抱歉 / 没有足够的资源来制作";
constexpr const char* kOwned = "抱歉 / 您已拥有此物品";
constexpr const char* kOnce = "抱歉 / 此物品只能制作一次";
constexpr const char* kOutfitEarly = "抱歉 / 第21关之后才能制作";
constexpr const char* kWellDone = "干得好 / 制作完成。";

// Frames the craft button's fill takes, with some to spare.
constexpr double kFillSeconds = 1.0;

// One press that must be refused: the mission, the stacks and the keys set beforehand, and the
// single message expected.
struct RefusalCase {
    const char* name;
    const char* recipe;
    int mission;
    std::vector<std::pair<int, int>> stacks;
    std::vector<const StringKey*> presentKeys;  // set to "Yes" / "Done" before the press
    const char* message;
    int missionAfter = 0;  // 0: the mission stays; else what the held thick clothes raise it to
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class RefusalTest : public CraftingTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ARefusalShowsOneMessageAndLeavesTheBackpackAlone) {
    const RefusalCase& r = GetParam();
    // The keys are set before the scene starts, so it is built with them in place. They are told
    // apart by address, so a row must point at the key objects themselves: the owned axe is stored
    // as "Yes", the built things as "Done".
    for (const StringKey* key : r.presentKeys) key->set(key == &keys::axeHave ? "Yes" : "Done");
    startAt(r.mission);
    give(r.stacks);
    // Taken before the press, so that the comparison holds whatever order the stacks were placed
    // in.
    const std::vector<std::string> before = backpack();
    select(r.recipe);
    gc().CraftingItems();
    EXPECT_EQ(notification(), r.message);
    // Runs past the fill time: a craft that had started in spite of the message would by now have
    // changed the backpack or shown the finished text.
    run(kFillSeconds);
    EXPECT_THAT(backpack(), ElementsAreArray(before));
    EXPECT_NE(notification(), kWellDone);
    EXPECT_EQ(keys::mission.get(), r.missionAfter ? r.missionAfter : r.mission);
    // Together with the run above this makes 2.1 s, just past the dialog's two seconds.
    run(1.1);
    EXPECT_EQ(notification(), "") << "the dialog closes 2 s after it opened";
}

using C = CraftingTest;

// Everything the boat takes, in full stacks.
std::vector<std::pair<int, int>> boatMaterials() {
    // In total 200 boards, 100 ropes, 30 thick clothes and 100 screws. BuildTest expects an empty
    // backpack after the boat is built, so a surplus here would make it fail.
    return {{C::WoodBoard, 50}, {C::WoodBoard, 50}, {C::WoodBoard, 50}, {C::WoodBoard, 50}, {C::Rope, 50},
            {C::Rope, 50},      {C::Thick, 30},     {C::Screw, 50},     {C::Screw, 50}};
}

// Ample stacks for the rows in which something other than a shortage must refuse. They include
// rope and thick clothes, so using them at mission 9 or 21 would also complete that mission's
// task.
const std::vector<std::pair<int, int>> kPlenty{{C::Wood, 50},    {C::Stone, 50}, {C::Fiber, 50},
                                               {C::Metal, 50},   {C::Rope, 50},  {C::Rawhide, 20},
                                               {C::Leather, 20}, {C::Thick, 30}};

// The shortage rows miss by one: 1 fibre where the axe takes 2, 9 stones where the campfire takes
// 10. At mission 21 the full outfit ingredients are refused by the mission gate, but the 20 thick
// clothes held complete the task, so the mission becomes 22. Without thick clothes the shortage is
// reported ahead of the gate and the mission stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    testing::Values(
        RefusalCase{"AxeBeforeMissionFive", "Axe", 4, kPlenty, {}, kTooEarly},
        RefusalCase{"AxeWhileOwned", "Axe", 5, kPlenty, {&keys::axeHave}, kOwned},
        RefusalCase{
            "AxeShortOfFibre", "Axe", 5, {{C::Wood, 5}, {C::Stone, 3}, {C::Fiber, 1}}, {}, kNotEnough},
        RefusalCase{"CampfireWithNineStones",
                    "Campfire",
                    12,
                    {{C::Wood, 10}, {C::Rope, 3}, {C::Metal, 5}, {C::Stone, 9}},
                    {},
                    kNotEnough},
        RefusalCase{"StorageBoxBuiltBefore", "StorageBox", 11, kPlenty, {&keys::storagebox}, kOnce},
        RefusalCase{"BowBeforeMissionSeventeen", "Bow", 16, kPlenty, {}, kTooEarly},
        RefusalCase{"WoodBoardsBeforeTheLastMission", "WoodBoard", 24, kPlenty, {}, kTooEarly},
        RefusalCase{"ClothesAtMissionTwentyOne",
                    "Clothes",
                    21,
                    {{C::Leather, 10}, {C::Fiber, 20}, {C::Thick, 20}},
                    {},
                    kOutfitEarly,
                    22},
        RefusalCase{
            "ClothesShortBeforeTheGate", "Clothes", 21, {{C::Leather, 10}, {C::Fiber, 20}}, {}, kNotEnough},
        RefusalCase{"SecondOutfitMadeBefore",
                    "Clothes",
                    24,
                    {{C::Leather, 10}, {C::Fiber, 20}, {C::Thick, 20}},
                    {&keys::clothes1, &keys::clothes},
                    kOnce},
        RefusalCase{"BoatBuiltBefore", "Boat", 25, boatMaterials(), {&keys::boat}, kOnce}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(CraftingTest, TheAxeAtMissionFiveTakesItsIngredientsAndIsOwned) {
    startAt(5);
    // Exactly the axe's ingredients plus two apples, so anything left over or wrongly taken shows
    // up beside the apples.
    give({{Wood, 5}, {Apple, 2}, {Stone, 3}, {Fiber, 2}});
    select("Axe");
    gc().CraftingItems();
    EXPECT_EQ(keys::axeHave.get(), "Yes");
    EXPECT_TRUE(gc().toolState().axeflag);
    EXPECT_EQ(keys::axeCount.get(), 0);
    // Collects the pictures of the visible slots only; the axe must be the one tool on the bar.
    std::vector<std::string> toolBar;
    for (const auto& slot : gc().hud().ToolBar_Button)
        if (slot->activeSelf()) toolBar.push_back(slot->getComponent<engine::Image>()->spriteName());
    EXPECT_THAT(toolBar, ElementsAre("Axe"));
    // Stays false if no weapon is named "Axe", so a missing weapon fails the check as well.
    bool axeInHand = false;
    for (const auto& weapon : gc().player().weaponList)
        if (weapon->gameObject()->name() == "Axe") axeInHand = weapon->haveWeapon;
    EXPECT_TRUE(axeInHand) << "the player may take the axe out";
    // The press empties the fill and locks the button until the fill is complete again, which
    // keeps a second craft from starting meanwhile.
    EXPECT_FALSE(craftButton().interactable()) << "the button waits for its fill";
    EXPECT_FLOAT_EQ(gc().craft().Craft_Action_Fill->fillAmount(), 0);

    // No frame has run yet: the ingredients must leave the record together with the storing of the
    // owned key, or a stop in between would leave both the axe and its materials.
    EXPECT_THAT(record(), ElementsAre("Apple x2")) << "the record follows the owned key at once";
    run(0.1);
    EXPECT_THAT(backpack(), ElementsAre("Apple x2"));
    EXPECT_EQ(gc().craft().ItemAvail[0]->text, "0") << "the card shows what is left";
    run(kFillSeconds);
    EXPECT_EQ(notification(), kWellDone);
    EXPECT_FLOAT_EQ(gc().craft().Craft_Action_Fill->fillAmount(), 1);
    EXPECT_TRUE(craftButton().interactable());
    EXPECT_THAT(record(), ElementsAre("Apple x2")) << "the backpack is written 1 s after the craft";

    // The ingredients are there again, so only the ownership can refuse this press, and they must
    // stay.
    give({{Wood, 5}, {Stone, 3}, {Fiber, 2}});
    gc().CraftingItems();
    EXPECT_EQ(notification(), kOwned);
    run(0.1);
    EXPECT_THAT(backpack(), UnorderedElementsAre("Apple x2", "Wood x5", "Stone x3", "Fiber x2"));
}

TEST_F(CraftingTest, ToolsAndStructuresTakeTheirOwnAmounts) {
    startAt(18);
    // The pickaxe takes 5 stones, 3 wood and 2 fibre, which leaves 5 wood, 5 stones and 2 fibre.
    // The tanning rack then takes 3 wood and the rest of the stone and fibre, leaving 2 wood.
    give({{Wood, 8}, {Stone, 10}, {Fiber, 4}});
    select("PickAxe");
    gc().CraftingItems();
    run(kFillSeconds);
    EXPECT_THAT(backpack(), ElementsAre("Wood x5", "Stone x5", "Fiber x2"));
    EXPECT_EQ(keys::pickAxeHave.get(), "Yes");

    select("TanningRack");
    gc().CraftingItems();
    run(kFillSeconds);
    EXPECT_THAT(backpack(), ElementsAre("Wood x2"));
}

TEST_F(CraftingTest, ARopeBatchOfThreeFromTenFibre) {
    startAt(10);
    // One rope takes 3 fibre, so 10 fibre allow 3 ropes and leave 1 over.
    give(Fiber, 10);
    select("Rope");
    GameController& c = gc();
    EXPECT_TRUE(shown(c.craft()._CraftMultpleButton));
    EXPECT_EQ(c.craft().How_muchCraft, 3);
    EXPECT_EQ(c.craft().Craft_totalText->text, "/3");
    EXPECT_FALSE(craftButton().interactable()) << "nothing to craft until the amount is raised";
    // Two presses more than the maximum; the amount must stop at 3.
    for (int i = 0; i < 5; ++i) c.MultipleCraftItems("Plus");
    EXPECT_EQ(c.craft().additioncraftPart, 3);
    EXPECT_EQ(c.craft().Craft_additionText->text, "3");
    EXPECT_TRUE(craftButton().interactable());

    c.CraftingItems();
    // The whole batch is in the record before a frame runs: 10 - 9 = 1 fibre and 3 ropes.
    EXPECT_THAT(record(), UnorderedElementsAre("Fiber x1", "Rope x3"));
    run(0.1);
    EXPECT_THAT(backpack(), UnorderedElementsAre("Fiber x1", "Rope x3"));
    EXPECT_EQ(c.craft().How_muchCraft, 3) << "the maximum is worked out again when the fill completes";
    run(kFillSeconds);
    EXPECT_EQ(notification(), kWellDone);
    // One fibre is left, less than the 3 a rope takes, so the new maximum is 0, and the button
    // stays locked although its fill is complete.
    EXPECT_EQ(c.craft().How_muchCraft, 0);
    EXPECT_EQ(c.craft().Craft_totalText->text, "/0");
    EXPECT_EQ(c.craft().additioncraftPart, 0);
    EXPECT_FALSE(craftButton().interactable());
}

TEST_F(CraftingTest, ABatchIsNeverLargerThanOneStackOfTheResult) {
    startAt(10);
    GameController& c = gc();
    // The limits are read from the item database, so the test follows a change of the stack sizes.
    const int limit = c.itemDatabase->getItemByID(Rope)->maxStack;
    const int fibreStack = c.itemDatabase->getItemByID(Fiber)->maxStack;
    int fibre = 0;
    // Gives fibre for at least five ropes more than one stack holds, so the stack limit and not
    // the fibre sets the maximum.
    while (fibre < 3 * (limit + 5)) {
        give(Fiber, fibreStack);
        fibre += fibreStack;
    }
    select("Rope");
    EXPECT_EQ(c.craft().How_muchCraft, limit);
    // Presses until the amount stops rising. The bound of three above the limit ends the loop even
    // if the amount were not capped.
    while (c.craft().additioncraftPart < limit + 3) {
        const int before = c.craft().additioncraftPart;
        c.MultipleCraftItems("Plus");
        if (c.craft().additioncraftPart == before) break;
    }
    EXPECT_EQ(c.craft().additioncraftPart, limit);

    c.CraftingItems();
    run(0.1);
    c.CountTotalitems();
    EXPECT_EQ(c.counts().ropecount, limit);
    // The fibre spent must match the ropes made, 3 for each, so a batch cut down after payment
    // would be noticed.
    EXPECT_EQ(c.counts().fibercount, fibre - 3 * limit);
    c.ResetAllCounter();
    EXPECT_THAT(backpack(), testing::Contains("Rope x" + std::to_string(limit)))
        << "one full stack, not 1 rope";
}

// A backpack with no free slot takes a batch of two ropes only onto a rope stack with room for both;
// otherwise the inventory-full notification is all that happens.
struct FullBackpackCase {
    const char* name;
    // A room of 2 gives a stack two below its limit, which a batch of two fills exactly.
    int roomLeft;  // how far the rope stack is below its limit; 0 for no rope stack
    bool crafted;
    friend void PrintTo(const FullBackpackCase& c, std::ostream* os) { *os << c.name; }
};

class FullBackpackTest : public CraftingTest, public testing::WithParamInterface<FullBackpackCase> {};

TEST_P(FullBackpackTest, ABatchFitsOnlyOntoAStackWithRoomForAllOfIt) {
    const FullBackpackCase& f = GetParam();
    startAt(10);
    const int limit = gc().itemDatabase->getItemByID(Rope)->maxStack;
    const int ropes = f.roomLeft > 0 ? limit - f.roomLeft : 0;
    const int slots = bag().width * bag().height;
    // Nine fibre, of which the batch takes 6: the remaining 3 keep their slot, so paying for the
    // ropes cannot free one. The loop below fills the other slots with single stones.
    give(Fiber, 9);
    if (ropes > 0) give(Rope, ropes);
    while (static_cast<int>(backpack().size()) < slots) give(Stone, 1);
    select("Rope");
    gc().MultipleCraftItems("Plus");
    gc().MultipleCraftItems("Plus");
    // The amount can be raised although the backpack is full; the room is checked when craft is
    // pressed.
    ASSERT_EQ(gc().craft().additioncraftPart, 2);
    gc().CraftingItems();
    run(kFillSeconds);
    gc().CountTotalitems();
    // A refused batch must cost nothing, so the fibre stays at 9; a crafted one leaves 9 - 6 = 3.
    EXPECT_EQ(gc().counts().fibercount, f.crafted ? 3 : 9);
    EXPECT_EQ(gc().counts().ropecount, f.crafted ? ropes + 2 : ropes);
    gc().ResetAllCounter();
    if (f.crafted) {
        EXPECT_EQ(notification(), kWellDone);
        // The batch joined the existing stack, which is now exactly at its limit.
        EXPECT_THAT(record(), testing::Contains("Rope x" + std::to_string(limit)));
    } else {
        // Still readable after the run, because a notification stays for two seconds and only one
        // has passed.
        EXPECT_EQ(notification(), "注意 / 背包已满！");
    }
}

// With room for one of the two ropes the batch is refused whole: it is neither split nor made
// smaller.
INSTANTIATE_TEST_SUITE_P(Cases, FullBackpackTest,
                         testing::Values(FullBackpackCase{"NoRopeStack", 0, false},
                                         FullBackpackCase{"RoomForExactlyTheBatch", 2, true},
                                         FullBackpackCase{"RoomForOneLess", 1, false}),
                         [](const testing::TestParamInfo<FullBackpackCase>& info) { return info.param.name; });

TEST_F(CraftingTest, TheBatchAmountStaysBetweenZeroAndTheMaximum) {
    startAt(22);
    give({{Leather, 20}, {Fiber, 20}});
    select("ThickClothes");
    GameController& c = gc();
    EXPECT_EQ(c.craft().How_muchCraft, 6) << "leather 20 ÷ 3 bounds it; the fibre would do for 10";
    // At 0 a further "Min" changes nothing, and with an amount of 0 there is nothing to craft.
    c.MultipleCraftItems("Min");
    EXPECT_EQ(c.craft().additioncraftPart, 0);
    EXPECT_FALSE(craftButton().interactable());
    // Two up and one down leave 1, the smallest amount that unlocks the button.
    c.MultipleCraftItems("Plus");
    c.MultipleCraftItems("Plus");
    c.MultipleCraftItems("Min");
    EXPECT_EQ(c.craft().additioncraftPart, 1);
    EXPECT_TRUE(craftButton().interactable());
    c.MultipleCraftItems("Min");
    EXPECT_EQ(c.craft().Craft_additionText->text, "0");
    EXPECT_FALSE(craftButton().interactable());

    // From 0 up to 2 units, which take 6 leather and 4 fibre: 20 - 6 = 14 and 20 - 4 = 16. The
    // recipe is called "ThickClothes", the item it makes "Thickclothes".
    c.MultipleCraftItems("Plus");
    c.MultipleCraftItems("Plus");
    c.CraftingItems();
    run(0.1);
    EXPECT_THAT(backpack(), UnorderedElementsAre("Leather x14", "Fiber x16", "Thickclothes x2"));
}

TEST_F(CraftingTest, ThickClothesAreBoundedByTheFibreEachUnitTakes) {
    startAt(22);
    // Leather is given in two stacks, 30 in all. At 3 a unit it also allows ten, so a larger fibre
    // need per unit would lower the maximum.
    give({{Leather, 20}, {Leather, 10}, {Fiber, 20}});
    select("ThickClothes");
    EXPECT_EQ(gc().craft().How_muchCraft, 10) << "2 fibre a unit: 20 fibre make 10";
}

TEST_F(CraftingTest, SelectingARecipeShowsItsCardAndTheBatchControlOnlyForMaterials) {
    startAt(25);
    GameController& c = gc();
    // A material is chosen first, so the batch control is up and the lock for an amount of 0 is in
    // force; choosing a tool must undo both.
    select("Rope");
    select("Knife");
    EXPECT_EQ(c.craft().CraftItemName, "Knife");
    EXPECT_FALSE(shown(c.craft()._CraftMultpleButton));
    EXPECT_TRUE(craftButton().interactable());
    // The names are gathered from all the buttons, so a highlight left on the rope would appear
    // next to the knife's.
    std::vector<std::string> highlights;
    for (const auto& button : c.craft().CraftItems_Button)
        if (scene_layout::highlight(button->gameObject())->activeSelf())
            highlights.push_back(button->gameObject()->name());
    EXPECT_EQ(card().shownRecipe(), "Knife");
    EXPECT_EQ(card().title->textId, "recipe.Knife");
    EXPECT_EQ(card().picture->spriteName(), "Recipes/Knife");
    EXPECT_THAT(highlights, ElementsAre("Knife"));

    // No recipe has this name: the card must be emptied and the craft button locked, or a press
    // would act on a recipe that is not shown.
    select("Raft");
    EXPECT_EQ(card().shownRecipe(), "") << "no card is left showing another recipe";
    for (const auto& line : card().lines) EXPECT_FALSE(line.row->activeSelf());
    EXPECT_FALSE(craftButton().interactable()) << "there is nothing to craft";
}

// One line of the card as "ITEM-TEXT-ID HAVE NEED short|enough", "" for a hidden line.
std::string lineOf(const RecipeCard::Line& line) {
    if (!line.row->activeSelf()) return "";
    // Whether a line is short is read from the colour of its need, so the tests check what the
    // player sees and not a sum of their own.
    const bool isShort = line.need->color == RecipeCard::kShort;
    return line.name->textId + " " + line.have->text + " " + line.need->text +
           (isShort ? " short" : " enough") + " " + line.picture->spriteName();
}

TEST_F(CraftingTest, TheCardShowsEachIngredientHeldAndNeededInTheRecipesOrderTheNeedRedWhileShort) {
    startAt(25);
    // Wood lies in two stacks, and the card must show their sum, 7 + 5 = 12. The storage box has
    // three ingredients, so the fourth line is hidden and reads as "".
    give({{Wood, 7}, {Fiber, 5}, {Wood, 5}, {Rope, 2}});
    select("StorageBox");
    std::vector<std::string> lines;
    for (const auto& line : card().lines) lines.push_back(lineOf(line));
    EXPECT_THAT(lines, ElementsAre("item.Wood 12 / 10 enough Icons/Wood", "item.Rope 2 / 5 short Icons/Rope",
                                   "item.Fiber 5 / 5 enough Icons/Fiber", ""));
    EXPECT_EQ(card().note->textId, "recipe.StorageBox.about");

    // A material's needs follow the batch chosen; the held counts follow the backpack.
    select("Rope");
    EXPECT_EQ(lineOf(card().lines[0]), "item.Fiber 5 / 3 enough Icons/Fiber")
        << "one unit before a batch is chosen";
    gc().MultipleCraftItems("Plus");
    EXPECT_EQ(lineOf(card().lines[0]), "item.Fiber 5 / 3 enough Icons/Fiber");
    // Now 9 fibre are held, enough for three ropes. Selecting the recipe again brings the card and
    // the maximum up to date, and three presses raise the need to 3 x 3 = 9.
    give(Fiber, 4);
    select("Rope");
    gc().MultipleCraftItems("Plus");
    gc().MultipleCraftItems("Plus");
    gc().MultipleCraftItems("Plus");
    EXPECT_EQ(lineOf(card().lines[0]), "item.Fiber 9 / 9 enough Icons/Fiber");
    gc().CraftingItems();
    run(kFillSeconds);
    // With the batch spent, the line goes back to the need of one unit, 3, and turns red because
    // nothing is held.
    EXPECT_EQ(lineOf(card().lines[0]), "item.Fiber 0 / 3 short Icons/Fiber") << "the batch is spent";
}

TEST_F(CraftingTest, ALockedRecipeAnswersAClickWithItsCardAndTheMissionThatUnlocksIt) {
    startAt(12);
    GameController& c = gc();
    // Enough for the axe and the pickaxe, so at this mission a locked craft button does not come
    // from a lack of material.
    give({{Wood, 12}, {Stone, 6}, {Fiber, 4}});
    c.CraftPanelActive();
    // Finds a recipe's button by its object name; an unknown name gives null.
    auto buttonOf = [&](const std::string& recipe) -> engine::GameObject* {
        for (const auto& button : c.craft().CraftItems_Button)
            if (button->gameObject()->name() == recipe) return button->gameObject();
        return nullptr;
    };
    // The clicks go through the event system as a player's would. Starting from a recipe that can
    // be crafted makes sure that the locked craft button seen later comes from the boat.
    ASSERT_TRUE(engine::EventSystem::ensure().click(buttonOf("Axe")));
    ASSERT_TRUE(craftButton().interactable());
    ASSERT_FALSE(buttonOf("Boat")->getComponent<engine::Button>()->interactable())
        << "the boat is not unlocked";

    // A recipe button that is not interactable still takes the click and selects its recipe, so
    // the card can say when it unlocks.
    ASSERT_TRUE(engine::EventSystem::ensure().click(buttonOf("Boat")));
    EXPECT_EQ(c.craft().CraftItemName, "Boat");
    EXPECT_EQ(card().shownRecipe(), "Boat");
    EXPECT_EQ(card().note->textId, "craft.unlocksAt");
    // The expected text comes from the text table with the mission filled in, so the test does not
    // depend on the wording.
    EXPECT_EQ(card().note->text, engine::texts::get("craft.unlocksAt", {engine::textArg("mission", 25)}));
    EXPECT_FALSE(craftButton().interactable());
    EXPECT_FALSE(scene_layout::highlight(buttonOf("Axe"))->activeSelf());
    EXPECT_TRUE(scene_layout::highlight(buttonOf("Boat"))->activeSelf());

    ASSERT_TRUE(engine::EventSystem::ensure().click(buttonOf("Knife")));
    EXPECT_EQ(card().note->text, engine::texts::get("craft.unlocksAt", {engine::textArg("mission", 13)}));
    // Going from a locked recipe to an unlocked one must bring back the usual note and release the
    // craft button.
    ASSERT_TRUE(engine::EventSystem::ensure().click(buttonOf("PickAxe")));
    EXPECT_EQ(card().note->textId, "recipe.PickAxe.about");
    EXPECT_TRUE(craftButton().interactable()) << "an unlocked recipe may be crafted again";
}

TEST_F(CraftingTest, OpeningThePanelClosesTheBackpackAndClosingItHidesTheTabs) {
    startAt(5);
    GameController& c = gc();
    // The backpack is opened and its split button switched on by hand, so the checks below can
    // only pass if opening the craft panel hides them.
    c.ActiveInventoryDlg();
    c.backpack().SplitItem_Button->setActive(true);
    c.CraftPanelActive();
    EXPECT_FALSE(c.backpack().InventoryPannel->activeSelf());
    EXPECT_TRUE(shown(c.craft().CraftDlg));
    EXPECT_TRUE(shown(c.backpack().Buttons_ICIPannel));
    EXPECT_FALSE(shown(c.backpack().SplitItem_Button));
    c.CraftPanelDisable();
    EXPECT_FALSE(shown(c.craft().CraftDlg));
    EXPECT_FALSE(shown(c.backpack().Buttons_ICIPannel));
}

// One structure with exactly the ingredients it takes, the key that records it, the world object
// it shows, and whether building it completes the mission's task.
struct BuildCase {
    const char* recipe;
    int mission;
    std::vector<std::pair<int, int>> stacks;
    const StringKey* key;
    // A pointer to a member, because the world object exists only once the scene has been built,
    // after the row is made.
    engine::Ref<engine::GameObject> WorldObjects::*structure;
    bool completesTask;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.recipe; }
};

class BuildTest : public CraftingTest, public testing::WithParamInterface<BuildCase> {};

TEST_P(BuildTest, AStructureIsStoredShownAndMayCompleteTheTask) {
    const BuildCase& b = GetParam();
    startAt(b.mission);
    give(b.stacks);
    select(b.recipe);
    gc().CraftingItems();
    EXPECT_EQ(b.key->get(), "Done");
    EXPECT_TRUE(shown(gc().world().*b.structure));
    // The stacks match the recipe exactly, so an empty backpack proves the amounts: a recipe that
    // took less would leave something behind.
    EXPECT_THAT(backpack(), IsEmpty());
    // The task it completes is completed with the craft, and shown a little later.
    EXPECT_EQ(keys::mission.get(), b.completesTask ? b.mission + 1 : b.mission);
    // The dialog must still be hidden after 1.6 s and shown by 1.8 s. The mission is read again
    // after the wait, since the dialog must not raise it a second time.
    run(1.6);
    EXPECT_FALSE(shown(gc().dialogs().TaskDoneDlg));
    run(0.2);
    EXPECT_EQ(keys::mission.get(), b.completesTask ? b.mission + 1 : b.mission);
    EXPECT_EQ(shown(gc().dialogs().TaskDoneDlg), b.completesTask);
}

INSTANTIATE_TEST_SUITE_P(
    Structures, BuildTest,
    testing::Values(BuildCase{"Campfire",
                              12,
                              {{C::Wood, 10}, {C::Rope, 3}, {C::Metal, 5}, {C::Stone, 10}},
                              &keys::campfire,
                              &WorldObjects::Campfire,
                              true},
                    BuildCase{"StorageBox",
                              11,
                              {{C::Wood, 10}, {C::Rope, 5}, {C::Fiber, 5}},
                              &keys::storagebox,
                              &WorldObjects::StorageBox,
                              true},
                    BuildCase{"Shelter",
                              14,
                              {{C::Wood, 10}, {C::Rope, 10}, {C::Fiber, 10}, {C::Rawhide, 4}},
                              &keys::shelter,
                              &WorldObjects::Shelter,
                              true},
                    BuildCase{"TanningRack",
                              18,
                              {{C::Wood, 3}, {C::Stone, 5}, {C::Fiber, 2}},
                              &keys::tanningrack,
                              &WorldObjects::TanningRack,
                              false},
                    BuildCase{"Boat", 3, boatMaterials(), &keys::boat, &WorldObjects::Boat, false}),
    [](const testing::TestParamInfo<BuildCase>& info) { return info.param.recipe; });

TEST_F(CraftingTest, TheTwoOutfitsAreMadeInTurnAndEachCompletesTheTask) {
    startAt(22);
    // Materials for one outfit only; the same amounts are given again for the second.
    give({{Leather, 10}, {Fiber, 20}, {Thick, 20}});
    select("Clothes");
    gc().CraftingItems();
    // The same recipe makes both outfits, told apart by their keys: the first craft stores
    // clothes1 and must leave the clothes key unset, or the second outfit would count as made.
    EXPECT_EQ(keys::clothes1.get(), "Done");
    EXPECT_FALSE(keys::clothes.exists());
    run(1.8);
    EXPECT_EQ(keys::mission.get(), 23);

    give({{Leather, 10}, {Fiber, 20}, {Thick, 20}});
    // The recipe is still selected. With clothes1 stored, this press makes the second outfit and
    // raises the mission from 23 to 24.
    gc().CraftingItems();
    EXPECT_EQ(keys::clothes.get(), "Done");
    run(1.8);
    EXPECT_EQ(keys::mission.get(), 24);
    EXPECT_THAT(backpack(), IsEmpty());
}

// What is held when craft is pressed, and whether that is enough to complete the mission. A row
// that completes must hold exactly the amount the task asks for, since the task's title is
// searched for that number.
struct HeldCase {
    int mission;
    int itemId;
    int held;
    int counted;  // tempcount after the press: only missions 9 and 21 count
    bool completes;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const HeldCase& c, std::ostream* os) {
        *os << "mission" << c.mission << "Holding" << c.held;
    }
};

class HeldTaskTest : public CraftingTest, public testing::WithParamInterface<HeldCase> {};

TEST_P(HeldTaskTest, AnyCraftPressCompletesTheTaskOnceEnoughIsHeld) {
    const HeldCase& h = GetParam();
    startAt(h.mission);
    give(h.itemId, h.held);
    // Only the mission's item is held, so the axe is sure to be refused and the outcome depends on
    // the held amount alone.
    select("Axe");
    gc().CraftingItems();  // refused for want of wood: the check runs all the same
    EXPECT_EQ(notification(), kNotEnough);
    EXPECT_EQ(gc().missionState().tempcount, h.counted);
    // The mission is raised within the press; reading it again after 1.8 s shows that the dialog
    // does not raise it once more.
    EXPECT_EQ(keys::mission.get(), h.completes ? h.mission + 1 : h.mission);
    run(1.8);
    EXPECT_EQ(keys::mission.get(), h.completes ? h.mission + 1 : h.mission);
    EXPECT_EQ(shown(gc().dialogs().TaskDoneDlg), h.completes);
    // The task panel asks for what completes the task.
    if (h.completes) {
        EXPECT_THAT(engine::texts::get(missionTable()->find(h.mission)->titleId()),
                    testing::HasSubstr(std::to_string(h.held)));
    }
}

// Four are enough at missions 9 and 21, and three are not. Mission 10 counts nothing: six ropes
// leave tempcount at 0 and the mission where it is.
INSTANTIATE_TEST_SUITE_P(Missions, HeldTaskTest,
                         testing::Values(HeldCase{9, CraftingTest::Rope, 4, 4, true},
                                         HeldCase{9, CraftingTest::Rope, 3, 3, false},
                                         HeldCase{21, CraftingTest::Thick, 4, 4, true},
                                         HeldCase{21, CraftingTest::Thick, 3, 3, false},
                                         HeldCase{10, CraftingTest::Rope, 6, 0, false}),
                         testing::PrintToStringParamName());

TEST_F(CraftingTest, MissionNineCompletesOnceWhenTheCraftIsPressedTwiceInTheWait) {
    startAt(9);
    // Enough for four ropes, made as three and then one, so that the first batch stops just short
    // of the task.
    give(Fiber, 12);
    select("Rope");
    gc().MultipleCraftItems("Plus");
    gc().MultipleCraftItems("Plus");
    gc().MultipleCraftItems("Plus");
    gc().CraftingItems();
    // The three new ropes count at once, in the same press that makes them, and are one fewer than
    // the task needs.
    EXPECT_EQ(gc().missionState().tempcount, 3);
    run(kFillSeconds);
    select("Rope");
    gc().MultipleCraftItems("Plus");
    gc().CraftingItems();
    EXPECT_EQ(gc().missionState().tempcount, 4);
    // A further press before any frame has run, with the four ropes still held. It must not
    // complete a second mission.
    gc().CraftingItems();
    run(1.8);
    EXPECT_EQ(keys::mission.get(), 10);
    // Waits longer, so that a second completion arriving late would show as mission 11.
    run(2);
    EXPECT_EQ(keys::mission.get(), 10);
}

TEST_F(CraftingTest, ANotificationShowsItsTextsAndClosesTwoSecondsLater) {
    startAt(5);
    GameController& c = gc();
    // Two separate panels are opened in the same frame; each must show its own text and close on
    // its own after two seconds.
    c.Custome_Notification_Pannel(engine::tr("notice.alert"), engine::tr("notice.backpackFull"));
    c.Custome_Notification_Pannel2("火已经点着了");
    EXPECT_EQ(notification(), "注意 / 背包已满！");
    EXPECT_TRUE(shown(c.dialogs().Tanning_Fire_Pannel_Noti));
    EXPECT_EQ(c.dialogs().Tanning_Fire_TextDes->text, "火已经点着了");
    // 1.9 s lies just before the two seconds and the next run ends just after them, at 2.1 s.
    run(1.9);
    EXPECT_TRUE(shown(c.dialogs().ItemCraftNotificationdlg));
    run(0.2);
    EXPECT_FALSE(shown(c.dialogs().ItemCraftNotificationdlg));
    EXPECT_FALSE(shown(c.dialogs().Tanning_Fire_Pannel_Noti));
}

TEST_F(CraftingTest, TheTaskPanelUnlocksTheFirstRecipeButtons) {
    startAt(5);
    GameController& c = gc();
    // The mission may already have unlocked some buttons, so they are locked first and those found
    // open below must come from the call.
    for (const auto& button : c.craft().CraftItems_Button) button->setInteractable(false);
    // The argument is a count and not a last index: 3 opens the buttons 0, 1 and 2 and leaves
    // button 3 locked.
    c.craftitemActiveButton(3);
    std::vector<bool> pressable;
    for (const auto& button : c.craft().CraftItems_Button) pressable.push_back(button->interactable());
    EXPECT_THAT(std::vector<bool>(pressable.begin(), pressable.begin() + 4),
                ElementsAre(true, true, true, false));
}

TEST_F(CraftingTest, AtMission24TheKnifeAndAtMission25WoodBoardsCanBeCrafted) {
    auto pressable = [this](const std::string& recipe) {
        for (const auto& button : gc().craft().CraftItems_Button)
            if (button->gameObject()->name() == recipe) return button->interactable();
        return false;
    };
    startAt(24);
    EXPECT_TRUE(pressable("Knife"));
    EXPECT_TRUE(pressable("Bow"));
    // Just what the knife takes, so the backpack is empty again before the scene is entered a
    // second time.
    give({{Wood, 2}, {Metal, 2}, {Fiber, 2}});
    select("Knife");
    gc().CraftingItems();
    EXPECT_EQ(keys::knifeHave.get(), "Yes");
    run(kFillSeconds);

    // Builds the scene anew from the same preferences, so the backpack comes back from its record.
    // Ten wood then make two boards at 5 each, and a leftover from the knife would show beside
    // them.
    startAt(25);
    EXPECT_TRUE(pressable("WoodBoard"));
    give(Wood, 10);
    select("WoodBoard");
    gc().MultipleCraftItems("Plus");
    gc().MultipleCraftItems("Plus");
    gc().CraftingItems();
    run(0.1);
    EXPECT_THAT(backpack(), ElementsAre("WoodBoard x2"));
}

}  // namespace
