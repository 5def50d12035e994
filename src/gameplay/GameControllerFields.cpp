/*
 * Gives the console a way to reach the controller's objects by field name. Each registration pairs
 * a name with a small function that looks the field up when it is called, so a field reassigned
 * later is still found correctly. objectOf reduces a reference of whatever type to its game
 * object, and the two addObjectField templates wrap single fields and lists into the same result
 * type, a vector of object pointers. The component headers are included because objectOf calls a
 * member of the target, which needs the complete type.
 */
#include <type_traits>

#include "gameplay/GameController.h"
#include "items/Inventory.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponManager.h"

namespace {

// An empty reference gives null rather than an error, so the users of the registered functions
// have to expect null entries.
template <class T>
engine::GameObject* objectOf(const engine::Ref<T>& ref) {
    // Decided at compile time: a GameObject is already the answer, while anything else is a
    // component or widget that must be asked for its object. With a plain if, both branches would
    // have to compile for every T.
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return ref.get();
    } else {
        T* target = ref.get();
        return target ? target->gameObject() : nullptr;
    }
}

}  // namespace

// The lambda holds the field by reference, so the field must live as long as the registration.
// Pass a member of the controller here, not a temporary, which would be gone before the first
// lookup. A single field gives a vector of exactly one entry, null when the reference is empty.
template <class T>
void GameController::addObjectField(std::string name, const engine::Ref<T>& field) {
    registerObjectField(std::move(name),
                        [&field] { return std::vector<engine::GameObject*>{objectOf(field)}; });
}

// Chosen by overload resolution when the field is a vector of references. The list is walked anew
// at each lookup, so elements added or replaced later are seen.
template <class T>
void GameController::addObjectField(std::string name, const std::vector<engine::Ref<T>>& field) {
    registerObjectField(std::move(name), [&field] {
        std::vector<engine::GameObject*> out;
        // Empty elements are kept as null instead of being skipped, so position i in the result is
        // still element i of the field.
        for (const auto& element : field) out.push_back(objectOf(element));
        return out;
    });
}

// Every object-valued field, widgets and components by their objects, for the console's @Field.
void GameController::registerObjectFields() {
    // The strings are what a console user types, so renaming a member must not change its string.
    // A new object-valued field needs its own line here to be reachable.
    addObjectField("Env", world_.Env);
    addObjectField("PlayerObj", player_.PlayerObj);
    addObjectField("Fadebackground", dialogs_.Fadebackground);
    addObjectField("DeathMessage", dialogs_.DeathMessage);
    addObjectField("FailureDialog", dialogs_.FailureDialog);
    // This is a list in which the position matters: element 1 is the large backpack that
    // wearLargeBackpack puts on.
    addObjectField("Inventories", backpack_.Inventories);
    addObjectField("CraftDlg", craft_.CraftDlg);
    // Shows why fields are read at lookup time: after wearLargeBackpack this name leads to the
    // large panel, with no new registration.
    addObjectField("InventoryPannel", backpack_.InventoryPannel);
    addObjectField("ItemCraftNotificationdlg", dialogs_.ItemCraftNotificationdlg);
    addObjectField("PickUpButton", hud_.PickUpButton);
    addObjectField("Campfire", world_.Campfire);
    addObjectField("StorageBox", world_.StorageBox);
    addObjectField("TanningRack", world_.TanningRack);
    addObjectField("Boat", world_.Boat);
    addObjectField("Shelter", world_.Shelter);
    addObjectField("PlayerModels", player_.PlayerModels);
    addObjectField("TaskDlg", dialogs_.TaskDlg);
    addObjectField("StoryPannel", dialogs_.StoryPannel);
    addObjectField("Canvess", hud_.Canvess);
    addObjectField("PasueDlg", dialogs_.PasueDlg);
    addObjectField("TaskDoneDlg", dialogs_.TaskDoneDlg);
    addObjectField("AudioBirdVoice", world_.AudioBirdVoice);
    addObjectField("HelpDialoug", dialogs_.HelpDialoug);
    addObjectField("MiniMapArrowTutorial", hud_.MiniMapArrowTutorial);
    addObjectField("JumpArrowTutorial", hud_.JumpArrowTutorial);
    addObjectField("InvArrowTutorial", hud_.InvArrowTutorial);
    addObjectField("ConArrowTutorial", hud_.ConArrowTutorial);
    addObjectField("RateUsDialoug", dialogs_.RateUsDialoug);
    addObjectField("SplitItem_Button", backpack_.SplitItem_Button);
    addObjectField("DropItem_Button", backpack_.DropItem_Button);
    addObjectField("Buttons_ICIPannel", backpack_.Buttons_ICIPannel);
    addObjectField("CraftItemDetail", craft_.CraftItemDetail);
    addObjectField("Volumeslider", dialogs_.Volumeslider);
    addObjectField("ControlHandler", dialogs_.ControlHandler);
    addObjectField("dropdwn", dialogs_.dropdwn);
    addObjectField("SkipTutorialButton", hud_.SkipTutorialButton);
    addObjectField("Tanning_Fire_Pannel_Noti", dialogs_.Tanning_Fire_Pannel_Noti);
    addObjectField("SaveGameLoading", dialogs_.SaveGameLoading);
    addObjectField("Pickup_Button", hud_.Pickup_Button);
    addObjectField("MissionTextButton", dialogs_.MissionTextButton);
    addObjectField("MissionTextDescription", dialogs_.MissionTextDescription);
    addObjectField("TaskTextButton", dialogs_.TaskTextButton);
    addObjectField("TaskTextDescription", dialogs_.TaskTextDescription);
    addObjectField("StoryPannelText", dialogs_.StoryPannelText);
    addObjectField("ItemAvail", craft_.ItemAvail);
    addObjectField("NotifcationTitleText", dialogs_.NotifcationTitleText);
    addObjectField("NotifcationText", dialogs_.NotifcationText);
    addObjectField("HintTextLoading", dialogs_.HintTextLoading);
    addObjectField("Tanning_Fire_TextDes", dialogs_.Tanning_Fire_TextDes);
    addObjectField("TapToContinueText", dialogs_.TapToContinueText);
    addObjectField("Split_totalText", backpack_.Split_totalText);
    addObjectField("Split_additionText", backpack_.Split_additionText);
    addObjectField("Craft_totalText", craft_.Craft_totalText);
    addObjectField("Craft_additionText", craft_.Craft_additionText);
    addObjectField("SaveSlot1_Text", dialogs_.SaveSlot1_Text);
    addObjectField("SaveSlot2_Text", dialogs_.SaveSlot2_Text);
    addObjectField("LoadingImage", dialogs_.LoadingImage);
    addObjectField("LoadingFill", dialogs_.LoadingFill);
    addObjectField("StoryImage", dialogs_.StoryImage);
    addObjectField("CharacterImage", hud_.CharacterImage);
    addObjectField("CharacterImage1", hud_.CharacterImage1);
    addObjectField("HelpImage", dialogs_.HelpImage);
    addObjectField("AutoImage", hud_.AutoImage);
    addObjectField("HelpText", dialogs_.HelpText);
    addObjectField("RateusFill", dialogs_.RateusFill);
    addObjectField("Axe_Fill", hud_.Axe_Fill);
    addObjectField("PickAxe_Fill", hud_.PickAxe_Fill);
    addObjectField("Knife_Fill", hud_.Knife_Fill);
    addObjectField("Bow_Fill", hud_.Bow_Fill);
    // Resolves to the object that the fill image shares with the craft button.
    addObjectField("Craft_Action_Fill", craft_.Craft_Action_Fill);
    addObjectField("Wood_Animated", hud_.Wood_Animated);
    addObjectField("Cocnut_Animated", hud_.Cocnut_Animated);
    addObjectField("Meat_Animated", hud_.Meat_Animated);
    addObjectField("Stone_Animated", hud_.Stone_Animated);
    addObjectField("Wood_Pickup_Animated", hud_.Wood_Pickup_Animated);
    addObjectField("Fiber_Pickup_Animated", hud_.Fiber_Pickup_Animated);
    addObjectField("Stone_Pickup_Animated", hud_.Stone_Pickup_Animated);
    addObjectField("Apple_Pickup_Animated", hud_.Apple_Pickup_Animated);
    addObjectField("Cocnut_Pickup_Animated", hud_.Cocnut_Pickup_Animated);
    addObjectField("Metal_Pickup_Animated", hud_.Metal_Pickup_Animated);
    addObjectField("Missions", world_.Missions);
    // The registered name differs from the member here: "obj" leads to the object of the weapon
    // manager.
    addObjectField("obj", player_.weaponManager);
    addObjectField("ChangeMode", player_.ChangeMode);
    addObjectField("OpenBar", hud_.OpenBar);
    addObjectField("ToolBarPannal", hud_.ToolBarPannal);
    addObjectField("weaponList", player_.weaponList);
    // The Inventory component is reduced to its object. wearLargeBackpack reassigns this field
    // too, and the lookup follows it.
    addObjectField("_inventory", player_._inventory);
    // Another name that does not match its member: "fps" leads to the object that carries the
    // player's vitals.
    addObjectField("fps", player_.playerVitals);
    addObjectField("tutorialButtons", hud_.tutorialButtons);
    // A list of buttons; each is given by its object, the one whose name CraftItemDesicion
    // compares with the recipe.
    addObjectField("CraftItems_Button", craft_.CraftItems_Button);
    addObjectField("ToolBar_Button", hud_.ToolBar_Button);
    addObjectField("_SplitItemDelete", backpack_._SplitItemDelete);
    addObjectField("_CraftMultpleButton", craft_._CraftMultpleButton);
    addObjectField("DropItemTransform", player_.DropItemTransform);
    addObjectField("WoodsParent", world_.WoodsParent);
    addObjectField("StonesParent", world_.StonesParent);
    addObjectField("FibersParent", world_.FibersParent);
    addObjectField("NavigationSystemObj", hud_.NavigationSystemObj);
    addObjectField("NavigationCanvasObj", hud_.NavigationCanvasObj);
    addObjectField("MiniMap", hud_.MiniMap);
}
