#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// The game scene's dialogs and screens with their widgets: the fade and the death message, the
// task panel and the task-complete dialog, the story, pause (with its settings and save slots),
// help and rating dialogs, the notifications and the loading screen. The scene sets them.
struct GameDialogs {
    engine::Ref<engine::GameObject> Fadebackground;
    engine::Ref<engine::GameObject> FailureDialog;  // opens when the player dies; its Retry reloads the mission
    engine::Ref<engine::GameObject> DeathMessage;   // the failure dialog's text: what killed the player
    engine::Ref<engine::GameObject> TaskDlg, StoryPannel, PasueDlg, TaskDoneDlg, HelpDialoug, RateUsDialoug;
    engine::Ref<engine::GameObject> ItemCraftNotificationdlg, Tanning_Fire_Pannel_Noti, SaveGameLoading;
    engine::Ref<engine::Slider> Volumeslider, ControlHandler;
    engine::Ref<engine::Dropdown> dropdwn;
    engine::Ref<engine::Text> MissionTextButton, MissionTextDescription, TaskTextButton, TaskTextDescription,
        StoryPannelText;
    engine::Ref<engine::Text> NotifcationTitleText, NotifcationText, HintTextLoading, Tanning_Fire_TextDes,
        TapToContinueText, SaveSlot1_Text, SaveSlot2_Text;
    engine::Ref<engine::Image> LoadingImage, LoadingFill, StoryImage, HelpImage;
    engine::Ref<engine::Text> HelpText;
    engine::Ref<engine::Image> RateusFill;
    bool rateusflag = true;
    std::string StorePageLink;  // the game's store page, opened by five stars (a setting)
};
