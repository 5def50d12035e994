#include <type_traits>

#include "gameplay/GameController.h"
#include "items/Inventory.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponManager.h"

namespace {

template <class T>
engine::GameObject* objectOf(const engine::Ref<T>& ref) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return ref.get();
    } else {
        T* target = ref.get();
        return target ? target->gameObject() : nullptr;
    }
}

}  // namespace

template <class T>
void GameController::addObjectField(std::string name, const engine::Ref<T>& field) {
    registerObjectField(std::move(name),
                        [&field] { return std::vector<engine::GameObject*>{objectOf(field)}; });
}

template <class T>
void GameController::addObjectField(std::string name, const std::vector<engine::Ref<T>>& field) {
    registerObjectField(std::move(name), [&field] {
        std::vector<engine::GameObject*> out;
        for (const auto& element : field) out.push_back(objectOf(element));
        return out;
    });
}

// Every object-valued field, widgets and components by their objects, for the console's @Field.
void GameController::registerObjectFields() {
    addObjectField("Env", Env);
    addObjectField("PlayerObj", PlayerObj);
    addObjectField("Fadebackground", Fadebackground);
    addObjectField("DeathMessage", DeathMessage);
    addObjectField("Inventories", Inventories);
    addObjectField("CraftDlg", CraftDlg);
    addObjectField("InventoryPannel", InventoryPannel);
    addObjectField("ItemCraftNotificationdlg", ItemCraftNotificationdlg);
    addObjectField("PickUpButton", PickUpButton);
    addObjectField("Campfire", Campfire);
    addObjectField("StorageBox", StorageBox);
    addObjectField("TanningRack", TanningRack);
    addObjectField("Boat", Boat);
    addObjectField("Shelter", Shelter);
    addObjectField("PlayerModels", PlayerModels);
    addObjectField("TaskDlg", TaskDlg);
    addObjectField("StoryPannel", StoryPannel);
    addObjectField("Canvess", Canvess);
    addObjectField("PasueDlg", PasueDlg);
    addObjectField("TaskDoneDlg", TaskDoneDlg);
    addObjectField("AudioBirdVoice", AudioBirdVoice);
    addObjectField("HelpDialoug", HelpDialoug);
    addObjectField("MiniMapArrowTutorial", MiniMapArrowTutorial);
    addObjectField("JumpArrowTutorial", JumpArrowTutorial);
    addObjectField("InvArrowTutorial", InvArrowTutorial);
    addObjectField("ConArrowTutorial", ConArrowTutorial);
    addObjectField("RateUsDialoug", RateUsDialoug);
    addObjectField("SplitItem_Button", SplitItem_Button);
    addObjectField("DropItem_Button", DropItem_Button);
    addObjectField("Buttons_ICIPannel", Buttons_ICIPannel);
    addObjectField("CraftItemDetail", CraftItemDetail);
    addObjectField("Volumeslider", Volumeslider);
    addObjectField("ControlHandler", ControlHandler);
    addObjectField("dropdwn", dropdwn);
    addObjectField("SkipTutorialButton", SkipTutorialButton);
    addObjectField("Tanning_Fire_Pannel_Noti", Tanning_Fire_Pannel_Noti);
    addObjectField("SaveGameLoading", SaveGameLoading);
    addObjectField("Pickup_Button", Pickup_Button);
    addObjectField("MissionTextButton", MissionTextButton);
    addObjectField("MissionTextDescription", MissionTextDescription);
    addObjectField("TaskTextButton", TaskTextButton);
    addObjectField("TaskTextDescription", TaskTextDescription);
    addObjectField("StoryPannelText", StoryPannelText);
    addObjectField("ItemAvail", ItemAvail);
    addObjectField("NotifcationTitleText", NotifcationTitleText);
    addObjectField("NotifcationText", NotifcationText);
    addObjectField("HintTextLoading", HintTextLoading);
    addObjectField("Tanning_Fire_TextDes", Tanning_Fire_TextDes);
    addObjectField("TapToContinueText", TapToContinueText);
    addObjectField("Split_totalText", Split_totalText);
    addObjectField("Split_additionText", Split_additionText);
    addObjectField("Craft_totalText", Craft_totalText);
    addObjectField("Craft_additionText", Craft_additionText);
    addObjectField("SaveSlot1_Text", SaveSlot1_Text);
    addObjectField("SaveSlot2_Text", SaveSlot2_Text);
    addObjectField("LoadingImage", LoadingImage);
    addObjectField("LoadingFill", LoadingFill);
    addObjectField("StoryImage", StoryImage);
    addObjectField("CharacterImage", CharacterImage);
    addObjectField("CharacterImage1", CharacterImage1);
    addObjectField("HelpImage", HelpImage);
    addObjectField("AutoImage", AutoImage);
    addObjectField("HelpText", HelpText);
    addObjectField("RateusFill", RateusFill);
    addObjectField("Axe_Fill", Axe_Fill);
    addObjectField("PickAxe_Fill", PickAxe_Fill);
    addObjectField("Knife_Fill", Knife_Fill);
    addObjectField("Bow_Fill", Bow_Fill);
    addObjectField("Craft_Action_Fill", Craft_Action_Fill);
    addObjectField("Wood_Animated", Wood_Animated);
    addObjectField("Cocnut_Animated", Cocnut_Animated);
    addObjectField("Meat_Animated", Meat_Animated);
    addObjectField("Stone_Animated", Stone_Animated);
    addObjectField("Wood_Pickup_Animated", Wood_Pickup_Animated);
    addObjectField("Fiber_Pickup_Animated", Fiber_Pickup_Animated);
    addObjectField("Stone_Pickup_Animated", Stone_Pickup_Animated);
    addObjectField("Apple_Pickup_Animated", Apple_Pickup_Animated);
    addObjectField("Cocnut_Pickup_Animated", Cocnut_Pickup_Animated);
    addObjectField("Metal_Pickup_Animated", Metal_Pickup_Animated);
    addObjectField("Missions", Missions);
    addObjectField("obj", weaponManager);
    addObjectField("ChangeMode", ChangeMode);
    addObjectField("OpenBar", OpenBar);
    addObjectField("ToolBarPannal", ToolBarPannal);
    addObjectField("weaponList", weaponList);
    addObjectField("_inventory", _inventory);
    addObjectField("fps", playerVitals);
    addObjectField("tutorialButtons", tutorialButtons);
    addObjectField("CraftItems_Button", CraftItems_Button);
    addObjectField("ToolBar_Button", ToolBar_Button);
    addObjectField("_SplitItemDelete", _SplitItemDelete);
    addObjectField("_CraftMultpleButton", _CraftMultpleButton);
    addObjectField("DropItemTransform", DropItemTransform);
    addObjectField("WoodsParent", WoodsParent);
    addObjectField("StonesParent", StonesParent);
    addObjectField("FibersParent", FibersParent);
    addObjectField("NavigationSystemObj", NavigationSystemObj);
    addObjectField("NavigationCanvasObj", NavigationCanvasObj);
    addObjectField("MiniMap", MiniMap);
}
