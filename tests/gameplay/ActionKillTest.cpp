#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CraftingFixture.h"
#include "HandsFixture.h"
#include "items/Inventory.h"
#include "frontend/MainMenuController.h"
#include "persistence/PrefKeys.h"
#include "persistence/SavedGame.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/ads/VideoAds.h"
#include "support/CommitLogStore.h"

namespace {

using engine::GameObject;
using support::Committed;
using support::CommitLogStore;

// What a player finds after a restart: the units of every item in the backpack (with the craft
// grid), the storage box and the worn items, and the keys of progress that go with them.
struct Outcome {
    std::map<std::string, int> units;  // by place and item id: "box 40"
    std::map<std::string, std::string> progress;
    bool operator==(const Outcome&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Outcome& o) {
        for (const auto& [where, n] : o.units) os << where << "=" << n << " ";
        os << "|";
        for (const auto& [key, value] : o.progress) os << " " << key << "=" << value;
        return os;
    }
};

// The keys of progress an action may change along with the items, in the slot being played.
std::vector<std::string> progressKeys() {
    std::vector<std::string> out;
    for (const std::string_view base :
         {keys::mission.base(), keys::lastMission.base(), keys::allCounter.base(), keys::storagebox.base(),
          keys::campfire.base(), keys::shelter.base(), keys::tanningrack.base(), keys::clothes1.base(),
          keys::clothes.base(), keys::axeCount.base(), keys::axeHave.base(), keys::meatTimer.base(),
          keys::leatherTimer.base(), keys::bagPack.base()})
        out.push_back(slotKey(base));
    out.push_back(std::string(keys::spinValue.base()));
    return out;
}

std::string text(const engine::PrefValue& value) {
    std::ostringstream os;
    std::visit([&os](const auto& v) { os << v; }, value);
    return os.str();
}

// One action of the player, from a game set up for it.
struct ActionCase {
    const char* name;
    int mission;
    const char* scene;  // the game scene, with or without its world
    std::function<void()> before;  // stores what the game starts with
    std::function<void(class ActionKillTest&)> ready;  // after the start, what the action needs
    std::function<void(class ActionKillTest&)> act;
    // A second action right after the first: a kill may also leave the game as the first left it.
    std::function<void(class ActionKillTest&)> then = nullptr;
    int missionAfter = 0;  // the mission the game must be at in the end; 0: not checked
    // The action is the game's start itself, which a restart from before it makes again: the
    // outcome before it is the outcome after it.
    bool atStart = false;
    // The save slot whose game is restarted to see the outcome (0: the slot the action is played in).
    int outcomeSlot = 0;
    friend void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }
};

// Runs an action on a store that keeps every commit, with the periodic commit free to come at any
// frame, then restarts the game from each state a kill could have left: the outcome of each must
// be the outcome before the action or the one after it.
class ActionKillTest : public HandsTest, public ::testing::WithParamInterface<ActionCase> {
public:
    void SetUp() override {
        HandsTest::SetUp();
        // Whatever waits to be written may be committed at the end of any frame, as the periodic
        // commit does once its interval has passed.
        engine.addSystem(engine::FramePhase::Render, [] {
            engine::Prefs::store().autoFlushInterval = 0;
            engine::Prefs::store().tick(engine::Time::unscaledTime());
        });
        auto store = std::make_unique<CommitLogStore>();
        log = store.get();
        engine::Prefs::install(std::move(store));
    }

    using GamePlayTest::enter;
    using GamePlayTest::gc;
    using GamePlayTest::run;
    using PlayTest::hit;
    using PlayTest::kill;
    using PlayTest::takeOut;

    // Starts the game on a store whose backing holds `state`.
    void startFrom(Committed state) {
        auto store = std::make_unique<CommitLogStore>(std::move(state));
        log = store.get();
        engine::Prefs::install(std::move(store));
        enter(GetParam().scene);
        run(1.0);
    }
    // The outcome a restart from `state` shows once the game has settled.
    Outcome restartFrom(const Committed& state) {
        const int played = MainMenuController::slotvalue;
        if (GetParam().outcomeSlot) MainMenuController::slotvalue = GetParam().outcomeSlot;
        startFrom(state);
        Outcome o;
        // The vitals fall by themselves as the game runs: only a meal's worth counts.
        for (const auto* vital : {&keys::hunger, &keys::thirst, &keys::health})
            if (vital->exists()) o.progress[vital->name()] = std::to_string(std::lround(vital->get() / 5) * 5);
        const std::pair<const StringKey*, const char*> places[] = {
            {&keys::dataInventory, "bag"}, {&keys::dataStorage, "box"}, {&keys::dataEquipment, "worn"}};
        for (const auto& [key, place] : places)
            if (const auto items = JsonHelper::FromJson(key->get()))
                for (const auto& item : *items)
                    o.units[std::string(place) + " " + std::to_string(item->itemID)] += item->itemValue;
        for (const std::string& key : progressKeys())
            for (const engine::PrefEntry& e : engine::Prefs::store().entries(key))
                if (e.key == key) o.progress[key] = text(e.value);
        // A station's progress moves on by itself: only whether a process is under way counts.
        for (const auto* timer : {&keys::meatTimer, &keys::leatherTimer})
            if (timer->exists()) o.progress[timer->name()] = "under way";
        MainMenuController::slotvalue = played;
        return o;
    }

    CommitLogStore* log = nullptr;
    GameObject* tree = nullptr;
};

// A record of stacks: {"Items":[...]} with each {id, units}.
std::string record(const std::vector<std::pair<int, int>>& stacks) {
    std::string out = R"({"Items":[)";
    for (size_t i = 0; i < stacks.size(); ++i)
        out += (i ? "," : "") + std::string(R"({"itemID":)") + std::to_string(stacks[i].first) +
               R"(,"itemValue":)" + std::to_string(stacks[i].second) + "}";
    return out + "]}";
}

using enum CraftingTest::Id;
constexpr int Coconut = 37, Meat = 46, Axe = 51;
constexpr const char* kBare = "GamePlayWithoutWorld";
constexpr const char* kWorld = "GamePlay";
constexpr int kKnifeSlot = 1, kAxeSlot = 15;

TEST_P(ActionKillTest, EveryKillLeavesTheGameAsBeforeTheActionOrAsAfterIt) {
    const ActionCase& c = GetParam();
    keys::mission.set(c.mission);
    keys::tutorial1.set("Yes");
    keys::tutorial2.set("Yes");
    if (c.before) c.before();
    engine::Prefs::flush();
    const Committed stored = log->committed();

    startFrom(stored);
    gc().GernericFun("Skip");
    if (c.ready) c.ready(*this);
    run(0.2);
    engine::Prefs::flush();
    const size_t from = log->commits().size();
    const Committed start = log->committed();
    c.act(*this);
    const Committed middle = log->committed();
    if (c.then) c.then(*this);
    run(3.0);
    engine::Prefs::flush();  // as a quit does
    std::vector<Committed> states{start};
    for (size_t i = from; i < log->commits().size(); ++i) states.push_back(log->commits()[i]);
    const size_t commits = states.size() - 1;

    const Outcome before = restartFrom(states.front());
    const Outcome after = restartFrom(states.back());
    const Outcome between = c.then ? restartFrom(middle) : after;
    if (c.atStart) {
        EXPECT_EQ(before, after);
        EXPECT_TRUE(states.front() != states.back()) << "the start stored nothing";
    } else {
        EXPECT_NE(before, between) << "the action changed nothing";
    }
    if (c.then) {
        EXPECT_NE(between, after) << "the second action changed nothing";
    }
    if (c.missionAfter) {
        EXPECT_EQ(after.progress.at(keys::mission.name()), std::to_string(c.missionAfter));
    }
    for (size_t i = 1; i + 1 < states.size(); ++i) {
        const Outcome killed = restartFrom(states[i]);
        EXPECT_TRUE(killed == before || killed == between || killed == after)
            << "killed after commit " << i << " of " << commits << ":\n  " << killed << "\nbefore:\n  "
            << before << "\nafter:\n  " << after;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ActionKillTest,
    ::testing::Values(
        ActionCase{"aStackIntoTheBox", 12, kBare,
                   [] {
                       keys::storagebox.set("Done");
                       keys::dataInventory.set(record({{Wood, 9}, {Stone, 4}}));
                       keys::dataStorage.set(record({{Metal, 4}}));
                   },
                   [](ActionKillTest& t) { t.openBox(); },
                   [](ActionKillTest& t) { t.drag(t.bag(), 0, t.box(), 3); }},
        ActionCase{"aStackOutOfTheBoxOntoItsKind", 12, kBare,
                   [] {
                       keys::storagebox.set("Done");
                       keys::dataInventory.set(record({{Wood, 9}, {Metal, 2}}));
                       keys::dataStorage.set(record({{Metal, 4}, {Rope, 2}}));
                   },
                   [](ActionKillTest& t) { t.openBox(); },
                   [](ActionKillTest& t) { t.drag(t.box(), 0, t.bag(), 1); }},
        ActionCase{"anAxePutOn", 12, kBare,
                   [] {
                       keys::dataInventory.set(record({{Wood, 3}, {Axe, 1}}));
                   },
                   [](ActionKillTest& t) {
                       t.gc().ActiveInventoryDlg();
                       t.run(1.0);
                   },
                   [](ActionKillTest& t) { t.rightClick(t.bag(), 1); }},
        ActionCase{"anAxeTakenOff", 12, kBare,
                   [] {
                       keys::dataInventory.set(record({{Wood, 3}, {Axe, 1}}));
                   },
                   [](ActionKillTest& t) {
                       t.gc().ActiveInventoryDlg();
                       t.run(1.0);
                       t.rightClick(t.bag(), 1);
                   },
                   [](ActionKillTest& t) {
                       const auto worn = GameObject::findObjectsOfType<EquipmentSystem>(true);
                       ASSERT_FALSE(worn.empty());
                       GameObject* panel = worn.front()->gameObject();
                       panel->getComponent<Inventory>()->openInventory();
                       t.run(0.05);
                       t.drag(panel, t.firstStack(panel), t.bag(), 5);
                   }},
        ActionCase{"aStackDeleted", 12, kBare,
                   [] {
                       keys::dataInventory.set(record({{Wood, 3}, {Stone, 5}}));
                   },
                   [](ActionKillTest& t) {
                       t.gc().ActiveInventoryDlg();
                       t.run(1.0);
                   },
                   [](ActionKillTest& t) { t.pressStackThen(1, &panel_layout::deleteArea); }},
        ActionCase{"anAppleEaten", 12, kBare,
                   [] {
                       keys::dataInventory.set(record({{Apple, 3}}));
                       keys::hunger.set(40.0f);
                   },
                   [](ActionKillTest& t) {
                       t.gc().ActiveInventoryDlg();
                       t.run(1.0);
                   },
                   [](ActionKillTest& t) { t.pressStackThen(0, &panel_layout::consumeArea); }},
        ActionCase{"anAppleEatenFromTheHotbar", 12, kBare,
                   [] {
                       keys::dataInventory.set(record({{Wood, 2}, {Apple, 3}}));
                       keys::hunger.set(40.0f);
                   },
                   [](ActionKillTest& t) {
                       t.gc().ActiveInventoryDlg();
                       t.run(1.0);
                       t.drag(t.bag(), 1, GameObject::find("Panel - Hotbar"), 0);
                   },
                   [](ActionKillTest& t) { t.rightClick(GameObject::find("Panel - Hotbar"), 0); }},
        ActionCase{"theBiggerBackpack", 12, kBare,
                   [] {
                       keys::dataInventory.set(record({{Wood, 3}, {Stone, 2}}));
                   },
                   nullptr,
                   [](ActionKillTest& t) {
                       // The bag comes with the video watched to its end: the player closes it there.
                       engine::VideoAds::setNextOutcome(engine::ShowResult::Finished);
                       t.press(GameObject::find("BiggerBackpack"));
                       engine::HouseAds::dismiss();
                   }},
        ActionCase{"theStorageBoxCrafted", 11, kBare,
                   [] {
                       keys::dataInventory.set(record({{Wood, 10}, {Rope, 5}, {Fiber, 5}, {Stone, 1}}));
                   },
                   [](ActionKillTest& t) { t.chooseRecipe("StorageBox"); },
                   [](ActionKillTest& t) { t.pressCraft(); }},
        ActionCase{"ropesCrafted", 9, kBare,
                   [] {
                       keys::dataInventory.set(record({{Fiber, 20}, {Rope, 4}}));
                   },
                   [](ActionKillTest& t) {
                       t.chooseRecipe("Rope");
                       t.gc().MultipleCraftItems("Plus");
                       t.gc().MultipleCraftItems("Plus");
                   },
                   [](ActionKillTest& t) { t.pressCraft(); }},
        ActionCase{"bothOutfitsInADoubleTap", 22, kBare,
                   [] {
                       keys::dataInventory.set(record(
                           {{Leather, 10}, {Leather, 10}, {Fiber, 20}, {Fiber, 20}, {Thick, 20}, {Thick, 20}}));
                   },
                   [](ActionKillTest& t) { t.chooseRecipe("Clothes"); },
                   [](ActionKillTest& t) { t.pressCraft(); },
                   [](ActionKillTest& t) {
                       t.run(1.0);  // the button comes back once its bar is full
                       t.pressCraft();
                   },
                   24},
        ActionCase{"tenApplesHandedIn", 2, kBare,
                   [] {
                       keys::dataInventory.set(record({{Apple, 6}, {Wood, 2}}));
                   },
                   nullptr, [](ActionKillTest& t) { t.gc().additeminventory(Apple, 4); }},
        ActionCase{"fourCoconutsHandedIn", 3, kBare,
                   [] {
                       keys::dataInventory.set(record({{Coconut, 3}}));
                   },
                   nullptr, [](ActionKillTest& t) { t.gc().additeminventory(Coconut, 1); }},
        ActionCase{"theSpinPrizeAtTheStart", 12, kBare,
                   [] {
                       keys::dataInventory.set(record({{Wood, 3}}));
                   },
                   [](ActionKillTest&) { keys::spinValue.set(4); }, [](ActionKillTest& t) { t.enter(kBare); },
                   nullptr, 0, true},
        ActionCase{"aTreeFelledWearsTheAxe", 12, kBare,
                   [] {
                       keys::axeHave.set("Yes");
                       keys::dataInventory.set(record({{Stone, 1}}));
                   },
                   [](ActionKillTest& t) {
                       t.takeOut(kAxeSlot);
                       t.tree = island::makeTree(nullptr, {0, 0, 3});
                       for (int i = 0; i < 4; ++i) t.hit(t.tree);
                   },
                   [](ActionKillTest& t) { t.hit(t.tree); }},
        ActionCase{"aStagKilledWearsTheKnife", 17, kBare,
                   [] {
                       keys::knifeHave.set("Yes");
                       keys::dataInventory.set(record({{Stone, 1}}));
                   },
                   [](ActionKillTest& t) { t.takeOut(kKnifeSlot); },
                   [](ActionKillTest& t) { t.kill("Stag"); }},
        ActionCase{"meatOnTheFire", 14, kWorld,
                   [] {
                       keys::campfire.set("Done");
                       keys::dataInventory.set(record({{Wood, 12}, {Meat, 2}}));
                   },
                   [](ActionKillTest& t) { t.standAt(t.gc().world().Campfire); },
                   [](ActionKillTest& t) { t.press(GameObject::find("CookButton")); }},
        ActionCase{"theMeatCookedAtTheEnd", 14, kWorld,
                   [] {
                       keys::campfire.set("Done");
                       keys::meatTimer.set(0.8f);
                       keys::dataInventory.set(record({{Wood, 2}}));
                   },
                   nullptr, [](ActionKillTest&) {}},
        ActionCase{"theGameCopiedIntoTheOtherSlot", 12, kBare,
                   [] {
                       keys::dataInventory.set(record({{Wood, 9}, {Stone, 4}}));
                       keys::axeHave.set("Yes");
                       engine::Prefs::setInt(keys::mission.nameFor(2), 5);
                       engine::Prefs::setString(keys::dataInventory.nameFor(2), record({{Rope, 3}}));
                       engine::Prefs::setInt(keys::solt.nameFor(2), 1);
                   },
                   nullptr,
                   [](ActionKillTest& t) {
                       const auto saves = GameObject::findObjectsOfType<SavedGame>(true);
                       ASSERT_FALSE(saves.empty());
                       saves.front()->SaveSlotsData(2);
                       t.run(0.1);
                   },
                   nullptr, 0, false, 2},
        ActionCase{"theSlotWipedInTheMenu", 12, kBare,
                   [] {
                       keys::dataInventory.set(record({{Wood, 9}, {Stone, 4}}));
                       keys::storagebox.set("Done");
                       keys::dataStorage.set(record({{Metal, 4}}));
                       keys::campfire.set("Done");
                   },
                   nullptr,
                   [](ActionKillTest& t) {
                       t.enter("MainMenu");
                       t.run(0.5);
                       const auto menus = GameObject::findObjectsOfType<MainMenuController>(true);
                       ASSERT_FALSE(menus.empty());
                       // As its button calls it, without the press's own transaction around it.
                       menus.front()->ResetAllData(1);
                       t.run(0.1);
                   }},
        ActionCase{"aHideOnTheRack", 19, kWorld,
                   [] {
                       keys::tanningrack.set("Done");
                       keys::dataInventory.set(record({{Rawhide, 2}}));
                   },
                   [](ActionKillTest& t) { t.standAt(t.gc().world().TanningRack); },
                   [](ActionKillTest& t) { t.press(GameObject::find("TanButton")); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
