#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The crafting panel and what it has chosen: the recipe buttons and cards, the counts the
// selected recipe needs, the batch control and the craft button's fill, with the selected recipe,
// the materials it takes and the batch amount. The scene sets the widgets.
struct CraftScreen {
    engine::Ref<engine::GameObject> CraftDlg;
    engine::Ref<engine::GameObject> CraftItemDetail;   // the recipe card (a RecipeCard)
    std::vector<engine::Ref<engine::Text>> ItemAvail;  // the card's 4 held counts
    engine::Ref<engine::Text> Craft_totalText, Craft_additionText;
    std::vector<engine::Ref<engine::Button>> CraftItems_Button;
    engine::Ref<engine::GameObject> _CraftMultpleButton;
    engine::Ref<engine::Image> Craft_Action_Fill;
    std::string CraftItemName;          // the recipe selected on the crafting panel; "" until one is
    std::vector<std::string> listitem;  // the materials of the craft under way
    std::vector<int32_t> listitemamount;
    int32_t additioncraftPart = 0, How_muchCraft = 0;  // the batch amount and its most
};
