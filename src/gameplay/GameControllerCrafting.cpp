#include <algorithm>

#include "gameplay/CraftRecipe.h"
#include "gameplay/GameController.h"
#include "gameplay/SceneLayout.h"
#include "items/Inventory.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Language.h"
#include "services/MenuSupport.h"

namespace {

// The refusals' text ids.
constexpr const char* kSorry = "notice.sorry";
constexpr const char* kTooEarly = "notice.tooEarly";
constexpr const char* kNotEnough = "notice.notEnough";
constexpr const char* kAlreadyOwned = "notice.alreadyOwned";
constexpr const char* kOnlyOnce = "notice.onlyOnce";
constexpr const char* kOutfitTooEarly = "notice.outfitTooEarly";

// A material batch never asks for more than this many units, whatever the backpack holds.
constexpr int kMostUnits = 9999;
// The task-complete dialog of a craft shows this long after the press.
constexpr float kTaskDoneDelay = 1.7f;

// The resource counter of an item name, or nullptr for a name the counters do not track.
int32_t* counterOf(GameController& c, std::string_view itemName) {
    if (itemName == "Bread") return &c.BreadCount;
    if (itemName == "Wood") return &c.woodcount;
    if (itemName == "Stone") return &c.stonecount;
    if (itemName == "Rope") return &c.ropecount;
    if (itemName == "Rawhide") return &c.rawhidecount;
    if (itemName == "Metal") return &c.metalcount;
    if (itemName == "Fiber") return &c.fibercount;
    if (itemName == "Leather") return &c.leathercount;
    if (itemName == "Thickclothes") return &c.thickclothecount;
    if (itemName == "WoodBoard") return &c.woodboardcount;
    if (itemName == "Screw") return &c.screwcount;
    if (itemName == "Meat") return &c.meatcount;
    return nullptr;
}

// True when the counters hold `units` times every ingredient of `recipe`.
bool haveIngredients(GameController& c, const CraftRecipe& recipe, int units) {
    for (const RecipeIngredient& ingredient : recipe.ingredients) {
        const int32_t* held = counterOf(c, ingredient.itemName);
        if (!held || static_cast<int64_t>(*held) < static_cast<int64_t>(ingredient.amount) * units)
            return false;
    }
    return true;
}

// The most units of `recipe` the counters hold the ingredients for.
int unitsAffordable(GameController& c, const CraftRecipe& recipe) {
    int units = kMostUnits;
    for (const RecipeIngredient& ingredient : recipe.ingredients) {
        const int32_t* held = counterOf(c, ingredient.itemName);
        units = GameController::FindMin(units, held && ingredient.amount > 0 ? *held / ingredient.amount : 0);
    }
    return std::max(units, 0);
}

// The tool's owned flag in memory.
bool* toolFlag(GameController& c, std::string_view tool) {
    if (tool == "Axe") return &c.axeflag;
    if (tool == "PickAxe") return &c.pickaxeflag;
    if (tool == "Knife") return &c.knifflag;
    if (tool == "Bow") return &c.bowflag;
    return nullptr;
}

// The scene object of a structure.
engine::Ref<engine::GameObject>* structureObject(GameController& c, std::string_view structure) {
    if (structure == "StorageBox") return &c.StorageBox;
    if (structure == "Shelter") return &c.Shelter;
    if (structure == "Campfire") return &c.Campfire;
    if (structure == "TanningRack") return &c.TanningRack;
    if (structure == "Boat") return &c.Boat;
    return nullptr;
}

bool isMaterial(std::string_view recipe) {
    const CraftRecipe* found = findRecipe(recipe);
    return found && found->kind == RecipeKind::Material;
}

}  // namespace

namespace {

// The craft button shares its object with Craft_Action_Fill.
void setCraftButtonPressable(GameController& c, bool pressable) {
    engine::Button* button =
        c.Craft_Action_Fill ? c.Craft_Action_Fill->gameObject()->getComponent<engine::Button>() : nullptr;
    if (button) button->setInteractable(pressable);
}

// The largest stack of item `id`; 0 when the database lacks it.
int stackLimit(GameController& c, int id) {
    if (!c.itemDatabase) c.itemDatabase = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    const std::shared_ptr<Item> item = c.itemDatabase ? c.itemDatabase->getItemByID(id) : nullptr;
    if (!item) {
        engine::Log::warning("GameController: the item database has no item " + std::to_string(id) +
                             " to craft");
        return 0;
    }
    return std::max(item->maxStack, 1);
}

}  // namespace

void GameController::CraftPanelActive() {
    playClickSound();
    if (Inventory* backpack = InventoryPannel ? InventoryPannel->getComponent<Inventory>() : nullptr)
        backpack->closeInventory();
    setShown(CraftDlg, true);
    setShown(Buttons_ICIPannel, true);
    setShown(SplitItem_Button, false);
    setShown(DropItem_Button, false);
    setitemavailble();
}

void GameController::CraftPanelDisable() {
    playClickSound();
    setShown(CraftDlg, false);
    setShown(Buttons_ICIPannel, false);
    setShown(SplitItem_Button, false);
    setShown(DropItem_Button, false);
}

void GameController::CraftItemDesicion(const std::string& ItemName) {
    setShown(_CraftMultpleButton, false);
    setCraftButtonPressable(*this, true);
    playClickSound();
    CraftItemName = ItemName;

    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* pressed = events ? events->currentSelectedGameObject() : nullptr;
    engine::Transform* buttons = pressed ? pressed->transform().parent() : nullptr;
    if (!findRecipe(ItemName)) engine::Log::warning("GameController: no recipe named \"" + ItemName + "\"");
    if (engine::GameObject* cards = CraftItemDetail.get()) {
        for (int i = 0; i < cards->transform().childCount(); ++i) {
            cards->transform().getChild(i)->gameObject()->setActive(false);
            engine::Transform* button = buttons && i < buttons->childCount() ? buttons->getChild(i) : nullptr;
            if (engine::GameObject* highlight =
                    scene_layout::highlight(button ? button->gameObject() : nullptr))
                highlight->setActive(false);
        }
        // The cards are named after their recipes.
        if (engine::Transform* shown = findRecipe(ItemName) ? cards->transform().find(ItemName) : nullptr)
            shown->gameObject()->setActive(true);
    }
    if (isMaterial(ItemName)) CalculateMultipleItems();

    if (engine::GameObject* highlight = scene_layout::highlight(pressed)) highlight->setActive(true);
    setitemavailble();
}

void GameController::CalculateMultipleItems() {
    if (Craft_additionText) Craft_additionText->text = "0";
    additioncraftPart = 0;
    setCraftButtonPressable(*this, false);
    setShown(_CraftMultpleButton, true);
    ResetAllCounter();
    CountTotalitems();
    const CraftRecipe* recipe = findRecipe(CraftItemName);
    if (recipe && recipe->kind == RecipeKind::Material)
        How_muchCraft = FindMin(unitsAffordable(*this, *recipe), stackLimit(*this, recipe->resultId));
    if (Craft_totalText) Craft_totalText->text = "/" + std::to_string(How_muchCraft);
    ResetAllCounter();
}

void GameController::MultipleCraftItems(const std::string& Act) {
    if (Act == "Plus") {
        if (additioncraftPart < How_muchCraft) {
            ++additioncraftPart;
            if (Craft_additionText) Craft_additionText->text = std::to_string(additioncraftPart);
            setCraftButtonPressable(*this, true);
        }
    } else if (Act == "Min") {
        if (additioncraftPart <= 0) {
            setCraftButtonPressable(*this, false);
            return;
        }
        --additioncraftPart;
        if (Craft_additionText) Craft_additionText->text = std::to_string(additioncraftPart);
    }
    if (additioncraftPart <= 0) setCraftButtonPressable(*this, false);
}

void GameController::CraftingItems() {
    playClickSound();
    ResetAllCounter();
    CountTotalitems();
    if (CraftItemName.empty()) CraftItemName = "Axe";

    const int mission = keys::mission.get();
    auto refuse = [this](const char* textId) {
        Custome_Notification_Pannel(engine::tr(kSorry), engine::tr(textId));
    };
    bool crafted = false;
    auto take = [this, &crafted](const CraftRecipe& recipe, int units) {
        crafted = true;
        listitem.clear();
        listitemamount.clear();
        for (const RecipeIngredient& ingredient : recipe.ingredients) {
            listitem.emplace_back(ingredient.itemName);
            listitemamount.push_back(ingredient.amount * units);
        }
        Craft_Action_doing();
    };
    // The craft, its ingredients and the task it completes are one save; the dialog comes later.
    engine::PrefsTransaction save;
    auto completeTaskSoon = [this] {
        recordTaskDone();
        if (!isInvoking("showTaskDone")) invoke("showTaskDone", kTaskDoneDelay);
    };

    const CraftRecipe* recipe = findRecipe(CraftItemName);
    if (!recipe) {
        engine::Log::warning("GameController: nothing to craft for \"" + CraftItemName + "\"");
    } else {
        const bool early = mission < recipe->minMission;
        switch (recipe->kind) {
            case RecipeKind::Tool: {
                bool* owned = toolFlag(*this, recipe->name);
                if (early)
                    refuse(kTooEarly);
                else if (!haveIngredients(*this, *recipe, 1))
                    refuse(kNotEnough);
                else if ((owned && *owned) || recipe->key->get() == "Yes")
                    refuse(kAlreadyOwned);
                else {
                    take(*recipe, 1);
                    recipe->key->set("Yes");
                    WeaponStates();
                }
                break;
            }
            case RecipeKind::Material: {
                const int units = FindMin(additioncraftPart, stackLimit(*this, recipe->resultId));
                if (early) {
                    refuse(kTooEarly);
                } else if (units < 1) {
                    engine::Log::info("GameController: no " + std::string(recipe->name) + " batch chosen");
                } else {
                    CheckFreeSpace(recipe->resultId, units);
                    if (!FreeSpaceFLag) break;
                    if (!haveIngredients(*this, *recipe, units)) {
                        refuse(kNotEnough);
                        break;
                    }
                    take(*recipe, units);
                    additeminventory(recipe->resultId, units);
                }
                break;
            }
            case RecipeKind::Structure:
            case RecipeKind::Boat:
                if (early)
                    refuse(kTooEarly);
                else if (!haveIngredients(*this, *recipe, 1))
                    refuse(kNotEnough);
                else if (recipe->key->exists())
                    refuse(kOnlyOnce);
                else {
                    take(*recipe, 1);
                    recipe->key->set("Done");
                    if (auto* structure = structureObject(*this, recipe->name)) setShown(*structure, true);
                    if (recipe->kind == RecipeKind::Structure && recipe->name != "TanningRack")
                        completeTaskSoon();
                }
                break;
            case RecipeKind::Outfit:
                if (!haveIngredients(*this, *recipe, 1))
                    refuse(kNotEnough);
                else if (keys::clothes.exists())
                    refuse(kOnlyOnce);
                else if (early)
                    refuse(kOutfitTooEarly);
                else {
                    take(*recipe, 1);
                    (keys::clothes1.exists() ? keys::clothes : keys::clothes1).set("Done");
                    completeTaskSoon();
                }
                break;
        }
    }

    // The record follows the craft at once, as the keys it stored did: a crash in the delay of
    // the backpack write must not give the ingredients back.
    if (crafted) UpdateInventoryUser();

    ResetAllCounter();
    setitemavailble();
    if (mission == 9 || mission == 21) {
        CountTotalitems();
        tempcount = mission == 9 ? ropecount : thickclothecount;
        if (tempcount + 1 >= 5) completeTaskSoon();
        ResetAllCounter();
    }
    setitemavailble();
}

void GameController::Craft_Action_doing() {
    HandleInventoryToCraftThings(listitem, listitemamount);
    UpdateInventoryUser();
    if (Craft_Action_Fill) Craft_Action_Fill->setFillAmount(0);
    setCraftButtonPressable(*this, false);
    stopRoutine(craftFill);
    craftFill = startRoutine(CraftButtonFill());
}

engine::Routine GameController::CraftButtonFill() {
    float fill = Craft_Action_Fill ? Craft_Action_Fill->fillAmount() : 0.0f;
    while (fill != 1.0f) {
        co_await engine::endOfFrame();
        fill = std::clamp(fill + 0.02f, 0.0f, 1.0f);
        if (Craft_Action_Fill) Craft_Action_Fill->setFillAmount(fill);
    }
    Custome_Notification_Pannel(engine::tr("notice.wellDone"), engine::tr("notice.craftDone"));
    setCraftButtonPressable(*this, true);
    if (isMaterial(CraftItemName)) CalculateMultipleItems();
}

void GameController::craftitemActiveButton(int max) {
    for (size_t i = 0; i < CraftItems_Button.size() && static_cast<int64_t>(i) < max; ++i)
        if (CraftItems_Button[i]) CraftItems_Button[i]->setInteractable(true);
}

void GameController::Custome_Notification_Pannel(const engine::Caption& Title,
                                                 const engine::Caption& Descripation) {
    setShown(ItemCraftNotificationdlg, true);
    if (NotifcationText) engine::texts::show(*NotifcationText, Descripation);
    if (NotifcationTitleText) engine::texts::show(*NotifcationTitleText, Title);
    invoke("ErrorDlg", 2.0f);
}

void GameController::Custome_Notification_Pannel2(const std::string& Descripation) {
    setShown(Tanning_Fire_Pannel_Noti, true);
    if (Tanning_Fire_TextDes) Tanning_Fire_TextDes->text = Descripation;
    invoke("ErrorDlg", 2.0f);
}

void GameController::ErrorDlg() {
    setShown(ItemCraftNotificationdlg, false);
    setShown(Tanning_Fire_Pannel_Noti, false);
}
