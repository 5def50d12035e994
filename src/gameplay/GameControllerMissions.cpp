/*
 * Runs the mission chain on the game controller: it paints the current mission into the task list
 * and story panel, counts kills towards hunting goals, takes food hand-ins and moves the stored
 * mission number on. Kills flow from animalKilled through MissionsHandler to OpenTaskDone, which
 * records the finished mission and then shows the dialog; hand-ins go through handInFood instead
 * and end with the scene-change call. Both routes set taskDoneInScene, which stops further kills
 * in the scene from counting. Texts, unlock counts and help cards come from the mission table,
 * while progress lives in stored keys.
 */
#include <algorithm>
#include <limits>
#include <string_view>

#include "gameplay/FoodHandIn.h"
#include "gameplay/GameController.h"
#include "gameplay/KillHandling.h"
#include "gameplay/MissionTable.h"
#include "gameplay/SceneLayout.h"
#include "gameplay/StoredRange.h"
#include "items/GroundDrop.h"
#include "items/Inventory.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/packages/analytics/Analytics.h"
#include "platform/packages/character/Vitals.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Language.h"
#include "platform/ui/Sprite.h"
#include "services/MenuSupport.h"

namespace {

constexpr int kFirstMission = 1;
// The missions whose story panel offers help instead of a plain continue.
constexpr int kLastTutorialMission = 3;

// Item ids, used both for the backpack and for the item database lookup in grantOrDrop.
constexpr int kMeat = 46;
constexpr int kRawhide = 41;

// A null object and an object without a parent both give nullptr, so callers need no check of
// their own first.
engine::GameObject* parentOf(engine::GameObject* object) {
    engine::Transform* parent = object ? object->transform().parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

// The UI object the player pressed last, nullptr when there is none.
engine::GameObject* pressedObject() {
    engine::EventSystem* events = engine::EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
}

}  // namespace

// Redraws what depends on the stored mission. All craft buttons go off before any goes on, so a
// mission with fewer unlocked buttons does not keep some left on by an earlier one. A mission
// number out of range or without a table entry returns early, with the buttons off and the texts
// untouched.
void GameController::TasklistHandler() {
    for (const auto& button : craft_.CraftItems_Button)
        if (button) button->setInteractable(false);
    const int mission = keys::mission.get();
    // Zero passes clampStoredProgress as a stored value but has no mission to show, so it stops
    // here.
    if (mission < kFirstMission || mission > kLastMission) return;
    const auto table = missionTable();
    const MissionEntry* entry = table->find(mission);
    if (!entry) {
        engine::Log::error("GameController: the mission table has no mission " + std::to_string(mission));
        return;
    }
    if (dialogs_.MissionTextButton)
        engine::texts::show(*dialogs_.MissionTextButton, engine::tr(entry->titleId()));
    if (dialogs_.MissionTextDescription)
        engine::texts::show(*dialogs_.MissionTextDescription, engine::tr(entry->descriptionId()));
    // A negative count unlocks the whole list; any other is capped at the list's length. With 20
    // buttons, a count of 6 unlocks indexes 0 to 5 and a count of 30 unlocks all 20.
    const size_t unlocked =
        entry->buttons < 0 ? craft_.CraftItems_Button.size()
                           : std::min(craft_.CraftItems_Button.size(), static_cast<size_t>(entry->buttons));
    for (size_t i = 0; i < unlocked; ++i)
        if (craft_.CraftItems_Button[i]) craft_.CraftItems_Button[i]->setInteractable(true);
    if (dialogs_.StoryPannelText)
        engine::texts::show(*dialogs_.StoryPannelText, engine::tr(entry->descriptionId()));
    // The story's picture: one of the island's scenes, a different one from mission to mission.
    if (engine::Image* picture = dialogs_.StoryImage.get()) {
        // The remainder runs from 0 to 3, giving pictures 1 to 4: mission 3 uses Loading/4 and
        // mission 4 wraps round to Loading/1.
        const std::string path = "Loading/" + std::to_string(1 + mission % 4);
        if (engine::Resources::exists(path)) picture->sprite = engine::Sprite::load(path);
    }
    if (mission <= kLastTutorialMission && dialogs_.TapToContinueText)
        engine::texts::show(*dialogs_.TapToContinueText, engine::tr("story.help"));
}

void GameController::clampStoredProgress() {
    clampStored(keys::mission, 0, kLastMission);
    clampStored(keys::allCounter, 0, std::numeric_limits<int>::max());
}

// After a completed task the stored number already names the next mission, so -1, which matches no
// mission, keeps later kills from counting towards it. With mission 15 just completed the key
// holds 16, yet a crocodile killed before the scene changes adds nothing.
int GameController::runningMission() const {
    return mission_.taskDoneInScene ? -1 : keys::mission.get();
}

// Recording comes first, so the progress is stored before the dialog's timed routine starts.
void GameController::OpenTaskDone() {
    recordTaskDone();
    showTaskDone();
}

void GameController::recordTaskDone() {
    engine::PrefsTransaction save;
    // Read before the number is raised, because the event must name the mission just finished:
    // slot 2 completing mission 13 reports "2Level13".
    const int mission = keys::mission.get();
    engine::Analytics::customEvent(std::to_string(currentSlot()) + "Level" + std::to_string(mission));
    // There is no mission after the last: completing it ends the chain, and the next scene change
    // leads to the menu.
    mission_.taskDoneInScene = true;
    if (mission >= kLastMission)
        keys::lastMission.set(kLastMission);
    else
        keys::mission.set(mission + 1);
}

void GameController::showTaskDone() {
    setShown(dialogs_.TaskDoneDlg, true);
    startRoutine(ShowAds());
}

// Completes a counted mission once the stored count reaches the quantity; below it nothing
// changes. The count returns to zero so that the next counted mission does not inherit these
// kills.
void GameController::MissionsHandler(int quantity) {
    if (keys::allCounter.get() < quantity) return;
    mission_.mission2flag = false;
    keys::allCounter.set(0);
    OpenTaskDone();
    engine::Log::info("Task Complete");
}

// The shared hand-in for missions 2 and 3, with the differences held in the row passed in.
// handInDone lets it run once; a repeated call would take the food and raise the mission again. No
// task-done dialog is shown on this route, which goes straight on to EndResultNextMission.
void GameController::handInFood(const FoodHandIn& handIn) {
    if (mission_.handInDone) return;
    mission_.handInDone = true;
    mission_.taskDoneInScene = true;
    // The food handed in, the vital it fills and the mission raised are one save.
    engine::PrefsTransaction save;
    *handIn.picked = 0;
    // The second tutorial stage belongs to mission 2: done with it, even when its steps were not
    // all taken, so that no start gives the tutorial's apple again.
    if (handIn.mission == 2) keys::tutorial2.set("Yes");
    HandleInventoryToCraftThings({std::string(handIn.item)}, {handIn.amount});
    setShown(hud_.Canvess, false);
    handIn.fullness->set(100.0f);
    // setLevel is a pointer to a Vitals member function, so the row decides which level drops to
    // zero to match the bar just filled.
    if (engine::Vitals* vitals = player_.playerVitals.get()) (vitals->*handIn.setLevel)(0);
    UpdateInventoryUser();
    EndResultNextMission();
    raiseMission();
}

void GameController::mission2handlefunc() {
    handInFood(*foodHandIn(2));
}

void GameController::mission3handlefunc() {
    handInFood(*foodHandIn(3));
}

namespace {

// Grants `amount` of item `id`; what does not fit lies on the ground at `where`, else beside the
// player.
void grantOrDrop(GameController& c, int id, int amount, std::optional<engine::Vector3> where) {
    // The return value is the amount that did not fit: with 2 granted and room for 1, the
    // remaining 1 becomes the count of the dropped item.
    const int left = c.additeminventory(id, amount);
    if (left <= 0) return;
    const std::shared_ptr<Item> rest = c.itemDatabase ? c.itemDatabase->getItemByID(id) : nullptr;
    if (!rest) return;
    rest->itemValue = left;
    // A position from the caller wins; without one the player's is used, and without a player
    // object the drop goes to the zero vector.
    if (!where && c.player().PlayerObj) where = c.player().PlayerObj->transform().position();
    GroundDrop::drop(rest, where.value_or(engine::Vector3::zero()));
}

}  // namespace

// Handles one kill by the animal's name, matched exactly, capitals included. A name not listed
// here gives no count and no loot, but the weapon still wears.
void GameController::animalKilled(const std::string& animalName, std::optional<engine::Vector3> where) {
    // The kill's count, its meat and hide and the weapon's wear are one save.
    engine::PrefsTransaction save;
    const int mission = runningMission();
    // The kill is added before the goal is tested, so the one that reaches the goal also completes
    // the mission. In mission 13 the first rabbit stores 1 and MissionsHandler returns; the second
    // stores 2, the count goes back to 0 and mission 14 is stored.
    auto countKill = [this](int quantity) {
        keys::allCounter.set(plusOne(keys::allCounter.get()));
        MissionsHandler(quantity);
    };
    if (animalName == "Rabbit") {
        if (mission == 13)
            countKill(2);
        else if (mission == 15)
            countKill(5);
        grantOrDrop(*this, kMeat, 1, where);
        setShown(hud_.Meat_Animated, true);
    } else if (animalName == "CROCODILE" || animalName == "Stag" || animalName == "Bear" ||
               animalName == "Wolf") {
        // A count needs both the right mission and the right animal: a stag killed in mission 16
        // gives meat and hide only.
        if (mission == 16 && animalName == "CROCODILE")
            countKill(4);
        else if (mission == 17 && animalName == "Stag")
            countKill(5);
        else if (mission == 19 && animalName == "Stag")
            countKill(10);
        else if (mission == 24 && animalName == "Wolf")
            countKill(6);
        setShown(hud_.Meat_Animated, true);
        grantOrDrop(*this, kMeat, 2, where);
        grantOrDrop(*this, kRawhide, 1, where);
    }
    wearHuntingWeapon();
}

void GameController::TaskDialougFun(const std::string& work) {
    playClickSound();
    setShown(dialogs_.TaskDlg, work == "Open");
}

void GameController::MissionTaskbutton() {
    playClickSound();
    // The tab is identified by the selected UI object and its name, so a call with nothing
    // selected ends after the click sound.
    engine::GameObject* tab = pressedObject();
    if (!tab) return;
    engine::GameObject* tabs = parentOf(tab);
    if (tab->name() == "Mission") {
        setShown(engine::Ref<engine::GameObject>(scene_layout::highlight(tab)), true);
        setShown(engine::Ref<engine::GameObject>(
                     scene_layout::highlight(scene_layout::taskTab(tabs, scene_layout::TaskTab::DailyTask))),
                 false);
        TasklistHandler();
    } else if (tab->name() == "DailyTask") {
        setShown(engine::Ref<engine::GameObject>(scene_layout::highlight(tab)), true);
        setShown(engine::Ref<engine::GameObject>(
                     scene_layout::highlight(scene_layout::taskTab(tabs, scene_layout::TaskTab::Mission))),
                 false);
        if (dialogs_.TaskTextDescription)
            engine::texts::show(*dialogs_.TaskTextDescription, engine::tr("task.dailyTask"));
    }
}

std::string GameController::helpCardText(const std::string& itemName) {
    const std::string id = missionTable()->helpCardId(itemName);
    return id.empty() ? std::string() : engine::texts::get(id);
}

// Serves help buttons and task entries alike. "Mission" shows the pressed entry's detail, hides
// the description's parent and returns. Any other name shows its help card, if the table has one,
// and then switches the open detail when the pressed object lies inside the open task panel.
void GameController::DetailTaskHandler(const std::string& Item_Name) {
    playClickSound();
    engine::GameObject* entry = pressedObject();
    if (Item_Name == "Mission") {
        if (engine::GameObject* detail = scene_layout::entryHighlight(entry)) detail->setActive(true);
        if (engine::GameObject* description =
                dialogs_.TaskTextDescription ? parentOf(dialogs_.TaskTextDescription->gameObject()) : nullptr)
            description->setActive(false);
        return;
    }
    const std::string card = missionTable()->helpCardId(Item_Name);
    if (!card.empty()) {
        if (dialogs_.TaskTextDescription)
            engine::texts::show(*dialogs_.TaskTextDescription, engine::tr(card));
        setShown(dialogs_.HelpDialoug, true);
        const std::string picture = "Hints/" + Item_Name;
        if (dialogs_.HelpImage) {
            if (engine::Resources::exists(picture))
                dialogs_.HelpImage->sprite = engine::Sprite::load(picture);
            else
                engine::Log::warning("GameController: no help picture \"" + picture + "\"");
        }
        if (dialogs_.HelpText) engine::texts::show(*dialogs_.HelpText, engine::tr(card));
    }
    // Only the task panel's own entries open their detail.
    engine::GameObject* panel = dialogs_.TaskDlg.get();
    if (!entry || !panel || !panel->activeSelf() || !entry->transform().isChildOf(&panel->transform()))
        return;
    engine::GameObject* list = parentOf(entry);
    // Counting starts at 1, so the list's first child is left as it is. The others close before
    // the pressed entry opens, since that entry is usually among them.
    for (int i = 1; list && i < list->transform().childCount(); ++i)
        if (engine::GameObject* detail = scene_layout::entryHighlight(scene_layout::childAt(list, i)))
            detail->setActive(false);
    if (engine::GameObject* detail = scene_layout::entryHighlight(entry)) detail->setActive(true);
}
