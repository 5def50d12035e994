#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/Animator.h"
#include "gameplay/BackpackScreen.h"
#include "gameplay/BackpackSupplies.h"
#include "gameplay/CraftScreen.h"
#include "gameplay/GameDialogs.h"
#include "gameplay/GameHud.h"
#include "gameplay/Gathering.h"
#include "gameplay/GroundPickUp.h"
#include "gameplay/HuntingRewards.h"
#include "gameplay/MissionProgress.h"
#include "gameplay/MissionState.h"
#include "gameplay/ModelLook.h"
#include "gameplay/PlayerParts.h"
#include "gameplay/ResourceCounts.h"
#include "gameplay/ToolState.h"
#include "gameplay/WorldObjects.h"
#include "items/Item.h"
#include "items/ItemDataBaseList.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Language.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

class Inventory;

namespace engine {
class CameraRig;
class Scene;
class Vitals;
class Weapon;
class WeaponManager;
}  // namespace engine

// The game scene's controller. It rebuilds the game from the slot's keys when the scene starts and
// owns the scene change; it keeps its widgets and objects in the parts it provides to its scene
// (player, world objects, backpack screen, crafting panel, HUD, dialogs), beside the interfaces the
// stations, item views and kills use, so other components ask their scene for the part they need.
// Its operations live in one file per concern: start-up, scene flow, counts, crafting, missions,
// tutorial, tools, item flow, rewards and settings. Fields holding a transform hold the transform's
// object.
struct FoodHandIn;

class GameController : public engine::Behaviour,
                       public MissionProgress,
                       public Gathering,
                       public GroundPickUp,
                       public BackpackSupplies,
                       public HuntingRewards {
public:
    static constexpr engine::TypeName<GameController> kTypeName{"GameController"};

    // Becomes `_instance` and registers the operations buttons, timers and the console call.
    GameController();
    ~GameController() override;

    // ---- the parts of the game scene, each provided to the scene ----
    PlayerParts& player() { return player_; }
    const PlayerParts& player() const { return player_; }
    WorldObjects& world() { return world_; }
    const WorldObjects& world() const { return world_; }
    BackpackScreen& backpack() { return backpack_; }
    const BackpackScreen& backpack() const { return backpack_; }
    CraftScreen& craft() { return craft_; }
    const CraftScreen& craft() const { return craft_; }
    GameHud& hud() { return hud_; }
    const GameHud& hud() const { return hud_; }
    GameDialogs& dialogs() { return dialogs_; }
    const GameDialogs& dialogs() const { return dialogs_; }
    // The resource counters of the recipes and tasks.
    ResourceCounts& counts() { return counts_; }
    // The tools held and their uses; what the running mission has counted.
    ToolState& toolState() { return tools_; }
    MissionState& missionState() { return mission_; }

    // The backpack's working list ("InventoryStorage") and the item database ("ItemDatabase"),
    // loaded when empty.
    std::shared_ptr<ItemDataBaseList> inventoryRecord, itemDatabase;

    // ---- state ----
    bool FreeSpaceFLag = false;

    // ---- class-wide state ----
    static inline engine::ClassWide<bool> pickupitemflag{false};
    static inline engine::ClassWide<bool> Campfireflag{false};
    // True while items being added come from the ground, so first-time help cards may show.
    static inline engine::ClassWide<bool> dailyrewardflg{true};
    static inline engine::ClassWide<bool> automoveflag{false};
    static inline engine::ClassWide<bool> PickUpIncreaseflag{false};
    static inline engine::ClassWide<int32_t> IndexofModel{0};
    // The live controller, for the game layer's own tests and flows; reads as none once its scene
    // is gone.
    static inline engine::ClassWide<engine::Ref<GameController>> _instance;

    // ---- start-up ----
    // First step, before any component of the scene starts: the backpack panel, the camera mode,
    // the mission set-up and the player's start point, the weapon list and the settings widgets.
    void awake() override;
    // Second step, once every component exists: inventory and vitals, structures, the task panel,
    // tools, the spin prize, the timed intro and tutorial checks, counters and character models.
    void start() override;

    // ---- scene flow ----
    // Shows the fade and runs loadscene 1.5 s later: the single way a mission change reloads.
    void EndResultNextMission();
    // The scene's mission progress: OpenTaskDone and EndResultNextMission.
    void completeTask() override { OpenTaskDone(); }
    void goToNextMission() override { EndResultNextMission(); }
    // The scene's gathering: additeminventory, the Wood, Stone and Cocnut pop-ups, the Axe and
    // PickAxe gauges, Weapons_Reset and the player's vitals (GameControllerGathering.cpp).
    int grant(int id, int amount) override;
    void showFind(Find find, bool shown) override;
    void wearTool(Tool tool, float step) override;
    void restWeapons() override;
    engine::Vitals* vitals() override;
    // The scene's backpack supplies: the backpack's units of an item, HandleInventoryToCraftThings,
    // InventoryFullDialoug, UpdateInventoryUser and finishPendingWrites.
    int unitsInBackpack(std::string_view itemName) override;
    void takeFromBackpack(const std::vector<std::string>& items,
                          const std::vector<int32_t>& amounts) override {
        HandleInventoryToCraftThings(items, amounts);
    }
    void showBackpackFull() override { InventoryFullDialoug(); }
    void saveBackpack() override { UpdateInventoryUser(); }
    void finishPendingWrite() override { finishPendingWrites(); }
    // The scene's ground pick-up: itemDatabase, Pickup_Button, dailyrewardflg and
    // additeminventoryforPickup.
    std::shared_ptr<ItemDataBaseList> groundItemDatabase() override { return itemDatabase; }
    void showPickUpButton(bool shown) override;
    void expectGroundItems() override { dailyrewardflg = true; }
    void pickUp(const std::shared_ptr<Item>& item, engine::GameObject& ground) override {
        additeminventoryforPickup(item, &ground);
    }
    // Starts the loading screen towards "MainMenu" after the last mission, "TutorialScene" once
    // after mission 4 (its key then reads "No"), else "GamePlay".
    void loadscene();
    // The loading screen: a random picture and hint, an interstitial, then the asynchronous load of
    // `SceneName` with its progress on LoadingFill. Writes nothing.
    engine::Routine LoadingFun(std::string SceneName);
    // Shows loading hint `val` (1..5); any other value leaves the hint as it is.
    void HintsLoading(int val);
    // The story, pause and task-complete buttons: "Skip", "Pause", "MainMenu", "TaskDone"; any
    // other text closes the pause dialog. Every press clicks.
    void GernericFun(const std::string& action);
    // At mission 0 hides the in-game canvas and the story panel; changes nothing otherwise.
    void startupvideo();
    // Returns loading hint `val` (1..5) in the language shown, "" for any other value.
    static std::string loadingHint(int val);

    // ---- resource counts ----
    // Adds each occupied backpack slot's amount to the counter of its item name; does not clear.
    void CountTotalitems();
    // Sets the twelve resource counters to 0.
    void ResetAllCounter();
    // Takes Itemsamount[i] units named Items[i] out of the backpack, slot by slot; a shortfall
    // takes what there is and reports nothing.
    void HandleInventoryToCraftThings(const std::vector<std::string>& Items,
                                      const std::vector<int32_t>& Itemsamount);
    // Shows the selected recipe ("Axe" when none is) on the card: ItemAvail gets the backpack's
    // count of each of its ingredients in the recipe's order, the card the rest.
    void setitemavailble();
    // Sets FreeSpaceFLag: true when `itemvalue` of `itemid` would fit; a full backpack also shows
    // the inventory-full notification.
    void CheckFreeSpace(int itemid, int itemvalue);
    // Returns the smaller of the two.
    static int FindMin(int val1, int val2);

    // ---- crafting ----
    // Closes the backpack and shows the crafting panel with the selected recipe's counts.
    void CraftPanelActive();
    // Hides the crafting panel, the tab bar and the split and drop buttons.
    void CraftPanelDisable();
    // Selects recipe `ItemName`: shows its card and highlight, and the batch control for the
    // materials; an unknown name shows no card.
    void CraftItemDesicion(const std::string& ItemName);
    // Resets the batch amount to 0 and sets How_muchCraft to the most units the backpack can make
    // of the selected material (never more than one stack of the result).
    void CalculateMultipleItems();
    // "Plus" raises the batch amount up to How_muchCraft, "Min" lowers it down to 0; the craft
    // button is pressable only while the amount is above 0.
    void MultipleCraftItems(const std::string& Act);
    // Crafts the selected recipe ("Axe" when none) or shows why not; a refusal leaves the backpack
    // alone. Then checks the rope and thick-clothes tasks of missions 9 and 21.
    void CraftingItems();
    // Takes listitem/listitemamount out of the backpack, writes it 1 s later and runs the fill.
    void Craft_Action_doing();
    // Fills the craft button over about 50 frames, then says "干得好" (well done) and frees the button.
    engine::Routine CraftButtonFill();
    // Makes the first `max` recipe buttons pressable; leaves the others alone.
    void craftitemActiveButton(int max);
    // Shows the notification dialog with `Title` and `Descripation`; it closes 2 s later.
    void Custome_Notification_Pannel(const engine::Caption& Title, const engine::Caption& Descripation);
    // Shows the station notification with `Descripation`; it closes 2 s later.
    void Custome_Notification_Pannel2(const std::string& Descripation);
    // Hides both notification dialogs.
    void ErrorDlg();

    // ---- missions ----
    // Disables every recipe button, then shows the current mission's title and description and
    // unlocks its recipe buttons; outside missions 1..25 only the disabling happens.
    void TasklistHandler();
    // Completes the current task: sends slot + "Level" + mission, raises the slot's mission by one,
    // shows the task-complete dialog and starts the ad break.
    void OpenTaskDone();
    // The first half of OpenTaskDone: the event sent and the mission raised, stored at once.
    void recordTaskDone();
    // The second half of OpenTaskDone: the task-complete dialog and the ad break.
    void showTaskDone();
    // Completes the counted task once "AllCounter" has reached `quantity` (the counter returns to
    // 0); below it nothing changes.
    void MissionsHandler(int quantity);
    // Hands in the food of `handIn`: clears its picked-up count, fills its vital, writes the
    // backpack 1 s later, starts the scene change and raises the mission. A second hand-in in the
    // same scene changes nothing.
    void handInFood(const FoodHandIn& handIn);
    // The hand-in of mission 2 (apples) and of mission 3 (coconuts).
    void mission2handlefunc();
    void mission3handlefunc();
    // An animal the player killed, by name: the counted hunts, its meat and rawhide, then the wear
    // of the knife or bow in hand. Names that are no game animal only wear the weapon. Meat and
    // rawhide that do not fit into the backpack lie on the ground at `where` (the carcass; beside
    // the player without one).
    void animalKilled(const std::string& animalName,
                      std::optional<engine::Vector3> where = std::nullopt) override;
    // Shows the task panel for "Open", hides it for any other text.
    void TaskDialougFun(const std::string& work);
    // The panel's pressed tab: "Mission" refills the mission texts, "DailyTask" shows the daily
    // task; other objects change nothing.
    void MissionTaskbutton();
    // Shows the help card of `Item_Name` when it has one, and the detail of the pressed task panel
    // entry; other names change nothing.
    void DetailTaskHandler(const std::string& Item_Name);
    // Returns the help card text of an item name in the language shown, "" for names without a card.
    static std::string helpCardText(const std::string& itemName);

    // ---- tutorial ----
    // Sets up the tutorial for the slot's mission, 1 s after start-up: the skip button in missions
    // 1 to 3, stage 1's chain in mission 1 and stage 2's in mission 2 while their keys are missing.
    // Writes nothing.
    void TutorialSystemHandleFunction();
    // The skip button: stores both tutorial keys, moves the slot to mission 4 and reloads.
    void skiptutorial();

    // ---- tools ----
    // Puts every owned tool on the tool bar with its wear gauge and gives it to the player; tools
    // not owned are left as they are.
    void WeaponStates();
    // Gives the player every tool whose owned flag is set; never takes one away.
    void setweapons();
    // What picking up the ground item `itemName` does when it is one of the four tools.
    enum class ToolPickUp { NotATool, Taken, AlreadyOwned };
    // A tool not owned becomes the player's, unworn, on the tool bar (as when crafted); one owned
    // already is refused with the crafting's notice. Any other item: NotATool, nothing changes.
    ToolPickUp pickUpTool(std::string_view itemName);
    // Shows the first hidden tool bar slot (the first slot when none is hidden) with the tool's
    // picture; another name keeps the slot's old picture.
    void ToolBarHandler(const std::string& name);
    // Breaks the first worn-out tool (axe, pickaxe, bow, knife) and only that one; none worn out
    // changes nothing.
    void Weapons_Reset();
    // Takes the tool `name` from the player and off the tool bar.
    void HandleGuns(const std::string& name);
    // Wears the knife when it is in hand, else the bow when it is, after a kill; neither in hand
    // changes nothing.
    void wearHuntingWeapon();
    // Takes out the tool of the pressed tool bar slot; a slot without a tool picture does nothing.
    void SwitchWeapon_ToolBar();
    // Moves the tool bar up or down.
    void ToolBarOpenClose();
    // Opens or closes the side bar and turns its arrow.
    void BarController();

    // ---- item flow ----
    // Grants `itemvalue` of item `itemid` to the main inventory (Inventory::grant: onto a stack with
    // room for all of each stack-sized part, else a new stack); a full backpack shows "ALERT" /
    // "InventoryFull....!" and the rest is lost. Returns the units not placed. An unknown id or a
    // missing inventory is logged and adds nothing; an amount below 1 is refused (logged).
    int additeminventory(int itemid, int itemvalue);
    // Grants the ground item `d` holding `pick` to the backpack and takes `d` away; what a full
    // backpack cannot take stays in `d` where it lies, and "PickItemMode" goes back to "Mannual".
    void additeminventoryforPickup(const std::shared_ptr<Item>& pick, engine::GameObject* d);
    // Shows "ALERT" / "InventoryFull....!" through the notification dialog.
    void InventoryFullDialoug();
    // Rewrites the inventory record from the backpack panel's slots; leaves it alone while the panel
    // is still refilling from it.
    void UpdateInventoryUser();
    // Stores the "InventoryStorage" list as the inventory record and flushes the store.
    void SaveInventoryData();
    // Logs "Got: " + the description of each item of the inventory record; restores nothing.
    void ReturnInventoryData();
    // "Consume" eats or drinks one unit of the selected stack, "Delete" throws the stack away; the
    // record is rewritten 1 s later. A stack no longer in the backpack is left alone.
    void HandleConsumeItems(const std::string& Type);
    // "Plus" / "Min" choose the amount to split off (1 below the stack's amount at most), "Split"
    // splits it off.
    void SplitItems(const std::string& Act);
    // Moves `itemvalue` units of the selected stack (of item `itemid`) into a new stack; a full
    // backpack refuses with the inventory-full notification and leaves the stack whole.
    void AddSplitItem(int itemid, int itemvalue);
    // Drops the selected stack, amount and all, at the drop point as a ground item.
    void DropItemFromInventory();
    // Switches "PickItemMode" between "Mannual" (AutoImage white) and "Auto" (green).
    void AutoPickItemHandler();
    // Marks the items that follow as picked up from the ground.
    void PickupItemOnGround();
    // Online with a video ad ready: shows the ad, and when it has been watched to its end switches
    // to the large backpack for good; a failed or skipped video, no connection or no video changes
    // nothing.
    void BagPackIncrease();
    // Switches to the large backpack for good and opens it 0.7 s later (the bigger-backpack video's reward).
    void wearLargeBackpack();
    // Logs "Call" and sets PickUpIncreaseflag 1 s later.
    engine::Routine BagIncreaseSett();
    // Opens the backpack panel in use with the backpack/craft tabs; hides the crafting panel.
    void ActiveInventoryDlg();
    // Logs the name of the item in backpack slot `no`; changes nothing.
    void ItemDetailOnClick(int no);
    // Runs the backpack record write that still waits for its delay (called before the app quits).
    void finishPendingWrites();

    // ---- rewards and dialogs ----
    // The rewarded-video buttons ("Thirst", "Hunger", "Health", "Rawhide"): online with a video
    // ready, shows it and grants the reward at once; otherwise a "SORRY" notification says why.
    void WatchVideoAdded(const std::string& actions);
    // Grants a video's reward: thirst or hunger 20 lower (to 0 when nearly sated), 10 health below
    // 100, or one rawhide; any other text grants nothing.
    void VideoReward(const std::string& actions);
    // Grants the stored spin prize (one unit of its item) and deletes "SpinValue"; an unknown
    // prize grants nothing.
    void SpinItemsAdd();
    // The rating dialog's star buttons: 1..5 fill the star gauge, 5 also stores "RateUS" and opens
    // the store page; every press closes the dialog 0.25 real seconds later.
    void RateUsHandler(int val);
    // Hides the rating dialog.
    void Rate();
    // Hides the rating dialog 0.25 real seconds from now.
    engine::Routine closeRatingSoon();
    // Opens `str` in the platform's browser when it is an http or https address; logs a refusal
    // otherwise.
    void OpenLink(const std::string& str);
    // The ad break after a task: game time runs again, a loading picture and hint cover the screen
    // for 2 s while the ad controller offers the task-complete ad.
    engine::Routine ShowAds();
    // Shows (again) the gained-item pop-up of "Apple", "Fiber", "Metal", "Stone", "Wood" or
    // "Coconut"; other names show nothing.
    void Animated_Images(const std::string& name);
    // Enables the audio source of mission 3's coconut-cutting sound.
    void AnimationSoundPlay();
    // Plays the button sound; changes nothing else.
    void ButtonSounds();

    // ---- settings ----
    // Applies the stored music switch: music on or off, and from mission 5 on the bird ambience
    // with it. Writes nothing.
    void setGamePlaySound();
    // The pause screen's music and volume controls: "On" / "Off" switch the music and store
    // "sound"; "Volume" sets and stores the volume (from mission 5 on, silence hides the birds).
    void SoundControl(const std::string& soundaction);
    // The pause screen's camera slider: 1 stores "First" and leaves the third-person view, 0
    // stores "Second" and enters it; other values change nothing.
    void OnControlSetting();
    // The pause dialog's language buttons: "zh" or "en" is stored and every open text (the task
    // panel's too) redraws in it at once; any other code changes nothing.
    void SetLanguage(const std::string& code);
    // The pause screen's quality dropdown: the picked option sets and stores the quality level.
    void OnGraphicSetting();

private:
    PlayerParts player_;
    WorldObjects world_;
    BackpackScreen backpack_;
    CraftScreen craft_;
    GameHud hud_;
    GameDialogs dialogs_;
    ResourceCounts counts_;
    ToolState tools_;
    MissionState mission_;
    engine::Scene* partsScene_ = nullptr;  // the scene it provides its parts to, from its making on
    template <class Visit>
    void visitParts(Visit&& visit);
    // The controller's named operations, declared once for the class (GameControllerOperations.cpp).
    static const engine::ClassOperations<GameController>& classOperations();
    void registerObjectFields();
    template <class T>
    void addObjectField(std::string name, const engine::Ref<T>& field);
    template <class T>
    void addObjectField(std::string name, const std::vector<engine::Ref<T>>& field);

    void bindPlayerVitals();
    void applyCharacterModel(int mission);
    // Brings the slot's mission number, task counter and tool uses back into the game's range.
    void clampStoredProgress();
    void clampStoredToolUses();
    // Hands the item panels this scene's objects and listens to their events (while this
    // controller is `_instance`).
    void connectInventories();
    void disconnectInventories();
    // The goal checks of the gathering missions, over the items of a rewritten inventory record.
    void onInventoryRecordRebuilt(Inventory& panel, const std::vector<std::shared_ptr<Item>>& items);
    // Shows the first-pickup help of an item once per save slot, while items come from the ground.
    void onHelpWanted(const std::string& itemName);

    // The mission whose goals count now: the slot's mission until a task is done in this scene,
    // then -1.
    int runningMission() const;

    int recordRebuiltSubscription_ = 0;
    int helpWantedSubscription_ = 0;

    engine::RoutineId craftFill;  // the craft button's running fill
};
