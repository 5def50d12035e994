#pragma once
#include <memory>
#include <string>
#include <vector>

#include "items/ItemDataBaseList.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class Inventory;

// The game scene's controller: every other component reaches it through `_instance`. Its
// operations live in one file per concern (start-up, missions, ...).
class GameController : public engine::Behaviour {
public:
    // Becomes `_instance` and registers the operations buttons, timers and the console call.
    GameController();
    ~GameController() override;

    // The live controller; reads as none once its scene is gone.
    static inline engine::Ref<GameController> _instance;

    // ---- scene objects (set by the scene) ----
    engine::Ref<engine::GameObject> Env, PlayerObj, Fadebackground;
    std::vector<engine::Ref<engine::GameObject>> Inventories;
    engine::Ref<engine::GameObject> CraftDlg, InventoryPannel, ItemCraftNotificationdlg, PickUpButton;
    engine::Ref<engine::GameObject> Campfire, StorageBox, TanningRack, Boat, Shelter;
    engine::Ref<engine::GameObject> TaskDlg, StoryPannel, Canvess, PasueDlg, TaskDoneDlg, AudioBirdVoice;
    engine::Ref<engine::GameObject> HelpDialoug;
    engine::Ref<engine::GameObject> SplitItem_Button, DropItem_Button, Buttons_ICIPannel;
    engine::Ref<engine::Text> TaskTextDescription, HelpText;
    engine::Ref<engine::Image> HelpImage;

    // ---- assets ----
    std::shared_ptr<ItemDataBaseList> inventStroage, itemDatabase;

    // ---- state ----
    bool rateusflag = true;
    bool mission2flag = true;
    engine::Ref<Inventory> _inventory;

    // ---- class-wide state ----
    static inline int AppleCount = 0;
    static inline int coconucount = 0;
    // True while items being added come from the ground, so first-time help cards may show.
    static inline bool dailyrewardflg = true;

    // ---- scene flow ----
    // Shows the fade and reloads the scene 1.5 s later (the single way a mission change reloads).
    void EndResultNextMission();
    // Loads "MainMenu" once the last mission is done, else "GamePlay".
    void loadscene();

    // ---- missions ----
    // Raises the mission of the slot by one and shows the task-complete dialog.
    void OpenTaskDone();
    // Completes the apple hand-in: clears AppleCount, fills hunger, raises the mission.
    void mission2handlefunc();
    // Completes the coconut hand-in: clears coconucount, fills thirst, raises the mission.
    void mission3handlefunc();
    // Shows the help card of `Item_Name` when it has one; other names change nothing.
    void DetailTaskHandler(const std::string& Item_Name);

    // Returns the help card text of an item name, "" for names without a card.
    static std::string helpCardText(const std::string& itemName);

private:
    void registerMissionOperations();
    void registerSceneFlowOperations();
};
