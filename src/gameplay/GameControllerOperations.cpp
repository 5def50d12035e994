/*
 * Builds the table through which GameController methods are run by a text name instead of a direct
 * call. Each row ties a name to a member function, and the methods differ in shape: some take
 * nothing, some a number or a text, and ShowAds returns a routine. Ops::op takes the member
 * pointer itself, while Ops::call takes a function that receives the controller and the raw
 * argument. The rows hold no controller, so one table serves whichever instance an operation is
 * run on. The compiler checks that each method exists, but not that a caller's text matches a row.
 */
#include "gameplay/GameController.h"

// Every operation the buttons, delayed calls and the console reach on the game controller.
const engine::ClassOperations<GameController>& GameController::classOperations() {
    using Ops = engine::ClassOperations<GameController>;
    // A function-local static is built once, on the first call. Each string repeats its method's
    // spelling, including odd ones such as "GernericFun" and "CraftItemDesicion"; renaming a
    // method does not change its string, and changing the string cuts off callers that still use
    // the old one. animalKilled is the one row made with Ops::call: the method also takes an
    // optional position, so the lambda turns the argument into text and leaves the position to its
    // default. recordTaskDone has no row; by name it is reached through OpenTaskDone, which shows
    // the dialog too, whereas showTaskDone shows the dialog without recording anything.
    static const Ops ops{
        // start-up
        Ops::op("startupvideo", &GameController::startupvideo),
        // scene changes and loading
        Ops::op("EndResultNextMission", &GameController::EndResultNextMission),
        Ops::op("loadscene", &GameController::loadscene),
        Ops::op("LoadingFun", &GameController::LoadingFun),
        Ops::op("HintsLoading", &GameController::HintsLoading),
        Ops::op("GernericFun", &GameController::GernericFun),
        // item counts
        Ops::op("CountTotalitems", &GameController::CountTotalitems),
        Ops::op("ResetAllCounter", &GameController::ResetAllCounter),
        Ops::op("setitemavailble", &GameController::setitemavailble),
        // crafting
        Ops::op("CraftPanelActive", &GameController::CraftPanelActive),
        Ops::op("CraftPanelDisable", &GameController::CraftPanelDisable),
        Ops::op("CraftItemDesicion", &GameController::CraftItemDesicion),
        Ops::op("CalculateMultipleItems", &GameController::CalculateMultipleItems),
        Ops::op("MultipleCraftItems", &GameController::MultipleCraftItems),
        Ops::op("CraftingItems", &GameController::CraftingItems),
        Ops::op("Craft_Action_doing", &GameController::Craft_Action_doing),
        Ops::op("CraftButtonFill", &GameController::CraftButtonFill),
        Ops::op("craftitemActiveButton", &GameController::craftitemActiveButton),
        Ops::op("Custome_Notification_Pannel2", &GameController::Custome_Notification_Pannel2),
        Ops::op("ErrorDlg", &GameController::ErrorDlg),
        // missions and tasks
        Ops::op("TasklistHandler", &GameController::TasklistHandler),
        Ops::op("MissionsHandler", &GameController::MissionsHandler),
        Ops::op("TaskDialougFun", &GameController::TaskDialougFun),
        Ops::op("MissionTaskbutton", &GameController::MissionTaskbutton),
        Ops::op("OpenTaskDone", &GameController::OpenTaskDone),
        Ops::op("showTaskDone", &GameController::showTaskDone),
        Ops::op("mission2handlefunc", &GameController::mission2handlefunc),
        Ops::op("mission3handlefunc", &GameController::mission3handlefunc),
        Ops::op("DetailTaskHandler", &GameController::DetailTaskHandler),
        Ops::call("animalKilled", [](GameController& c,
                                     const engine::OpArg& arg) { c.animalKilled(engine::opArgText(arg)); }),
        // tutorial
        Ops::op("TutorialSystemHandleFunction", &GameController::TutorialSystemHandleFunction),
        Ops::op("skiptutorial", &GameController::skiptutorial),
        // tools and weapons
        Ops::op("WeaponStates", &GameController::WeaponStates),
        Ops::op("setweapons", &GameController::setweapons),
        Ops::op("ToolBarHandler", &GameController::ToolBarHandler),
        Ops::op("Weapons_Reset", &GameController::Weapons_Reset),
        Ops::op("HandleGuns", &GameController::HandleGuns),
        Ops::op("SwitchWeapon_ToolBar", &GameController::SwitchWeapon_ToolBar),
        Ops::op("ToolBarOpenClose", &GameController::ToolBarOpenClose),
        Ops::op("BarController", &GameController::BarController),
        // items in and out of the backpack
        Ops::op("InventoryFullDialoug", &GameController::InventoryFullDialoug),
        Ops::op("UpdateInventoryUser", &GameController::UpdateInventoryUser),
        Ops::op("SaveInventoryData", &GameController::SaveInventoryData),
        Ops::op("ReturnInventoryData", &GameController::ReturnInventoryData),
        Ops::op("HandleConsumeItems", &GameController::HandleConsumeItems),
        Ops::op("SplitItems", &GameController::SplitItems),
        Ops::op("DropItemFromInventory", &GameController::DropItemFromInventory),
        Ops::op("AutoPickItemHandler", &GameController::AutoPickItemHandler),
        Ops::op("PickupItemOnGround", &GameController::PickupItemOnGround),
        Ops::op("BagPackIncrease", &GameController::BagPackIncrease),
        Ops::op("BagIncreaseSett", &GameController::BagIncreaseSett),
        Ops::op("ActiveInventoryDlg", &GameController::ActiveInventoryDlg),
        Ops::op("ItemDetailOnClick", &GameController::ItemDetailOnClick),
        // rewards, rating and ads
        Ops::op("WatchVideoAdded", &GameController::WatchVideoAdded),
        Ops::op("SpinItemsAdd", &GameController::SpinItemsAdd),
        Ops::op("RateUsHandler", &GameController::RateUsHandler),
        Ops::op("Rate", &GameController::Rate),
        Ops::op("OpenLink", &GameController::OpenLink),
        Ops::op("ShowAds", &GameController::ShowAds),
        Ops::op("Animated_Images", &GameController::Animated_Images),
        Ops::op("AnimationSoundPlay", &GameController::AnimationSoundPlay),
        Ops::op("ButtonSounds", &GameController::ButtonSounds),
        Ops::op("VideoReward", &GameController::VideoReward),
        // pause-screen settings
        Ops::op("setGamePlaySound", &GameController::setGamePlaySound),
        Ops::op("SoundControl", &GameController::SoundControl),
        Ops::op("OnControlSetting", &GameController::OnControlSetting),
        Ops::op("SetLanguage", &GameController::SetLanguage),
        Ops::op("OnGraphicSetting", &GameController::OnGraphicSetting),
    };
    // The reference stays valid after the return because the table is static, and being const it
    // cannot gain rows through a caller. A new operation therefore needs its row in the list
    // above; if its parameters do not fit a single argument, it can use a lambda as animalKilled
    // does.
    return ops;
}
