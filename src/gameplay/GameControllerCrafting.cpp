/*
 * Runs the crafting panel, from choosing a recipe and a number of units to the craft itself.
 * Pressing a recipe stores its name in craft_.CraftItemName, which the batch, craft and refill
 * steps read later. CraftingItems counts what is held, then either refuses with a notice or takes
 * the ingredients and records the product in a preference key or in the backpack.
 * Craft_Action_doing locks the button while CraftButtonFill refills it frame by frame. The item
 * counters are shared scratch state, so they are counted anew before they are read and reset
 * afterwards.
 */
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

// True when the counters hold `units` times every ingredient of `recipe`.
bool haveIngredients(GameController& c, const CraftRecipe& recipe, int units) {
    // Relies on CountTotalitems having filled the counters. An item without a counter counts as
    // not held, and a recipe without ingredients passes.
    for (const RecipeIngredient& ingredient : recipe.ingredients) {
        const int32_t* held = c.counts().counterOf(ingredient.itemName);
        // Both factors are widened to 64 bits so that a large batch cannot overflow int. An
        // ingredient of 3 for 4 units needs 12, so 11 held fails and 12 passes.
        if (!held || static_cast<int64_t>(*held) < static_cast<int64_t>(ingredient.amount) * units)
            return false;
    }
    return true;
}

// The most units of `recipe` the counters hold the ingredients for.
int unitsAffordable(GameController& c, const CraftRecipe& recipe) {
    // Starts at the cap and lets each ingredient lower it. With 7 held of an ingredient that takes
    // 2 and 10 held of one that takes 5, the quotients are 3 and 2, so 2 units can be made.
    int units = kMostUnits;
    for (const RecipeIngredient& ingredient : recipe.ingredients) {
        const int32_t* held = c.counts().counterOf(ingredient.itemName);
        // Integer division drops the remainder, as part of a unit cannot be made. The test on the
        // amount also keeps a zero out of the divisor; such an ingredient gives 0 units.
        units = GameController::FindMin(units, held && ingredient.amount > 0 ? *held / ingredient.amount : 0);
    }
    return std::max(units, 0);
}

// The tool's owned flag in memory.
bool* toolFlag(GameController& c, std::string_view tool) {
    // The pointer leads into the controller's own tool state, so the caller sees the live flag.
    // Any other name gives null, and CraftingItems then goes by the saved key alone.
    if (tool == "Axe") return &c.toolState().axeflag;
    if (tool == "PickAxe") return &c.toolState().pickaxeflag;
    if (tool == "Knife") return &c.toolState().knifflag;
    if (tool == "Bow") return &c.toolState().bowflag;
    return nullptr;
}

// The scene object of a structure.
engine::Ref<engine::GameObject>* structureObject(GameController& c, std::string_view structure) {
    // Returns the address of the controller's reference, which may itself be empty. Null means the
    // name has no scene object here, and CraftingItems then shows nothing.
    if (structure == "StorageBox") return &c.world().StorageBox;
    if (structure == "Shelter") return &c.world().Shelter;
    if (structure == "Campfire") return &c.world().Campfire;
    if (structure == "TanningRack") return &c.world().TanningRack;
    if (structure == "Boat") return &c.world().Boat;
    return nullptr;
}

// An unknown name is simply not a material, so callers need no lookup of their own first.
bool isMaterial(std::string_view recipe) {
    const CraftRecipe* found = findRecipe(recipe);
    return found && found->kind == RecipeKind::Material;
}

}  // namespace

namespace {

// The craft button shares its object with craft_.Craft_Action_Fill.
void setCraftButtonPressable(GameController& c, bool pressable) {
    // The image is only the way to the object that also carries the Button. If either is absent
    // the call does nothing.
    engine::Button* button = c.craft().Craft_Action_Fill
                                 ? c.craft().Craft_Action_Fill->gameObject()->getComponent<engine::Button>()
                                 : nullptr;
    if (button) button->setInteractable(pressable);
}

// The largest stack of item `id`; 0 when the database lacks it.
int stackLimit(GameController& c, int id) {
    // Loaded on first use and kept in the controller for later calls.
    if (!c.itemDatabase) c.itemDatabase = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    const std::shared_ptr<Item> item = c.itemDatabase ? c.itemDatabase->getItemByID(id) : nullptr;
    if (!item) {
        engine::Log::warning("GameController: the item database has no item " + std::to_string(id) +
                             " to craft");
        // A limit of 0 makes the batch 0 too, so CraftingItems stops before it takes any
        // ingredient.
        return 0;
    }
    // A stack size of zero or less in the database still allows one unit.
    return std::max(item->maxStack, 1);
}

}  // namespace

void GameController::CraftPanelActive() {
    playClickSound();
    if (Inventory* backpack =
            backpack_.InventoryPannel ? backpack_.InventoryPannel->getComponent<Inventory>() : nullptr)
        backpack->closeInventory();
    setShown(craft_.CraftDlg, true);
    setShown(backpack_.Buttons_ICIPannel, true);
    setShown(backpack_.SplitItem_Button, false);
    setShown(backpack_.DropItem_Button, false);
    setitemavailble();
}

void GameController::CraftPanelDisable() {
    playClickSound();
    setShown(craft_.CraftDlg, false);
    setShown(backpack_.Buttons_ICIPannel, false);
    setShown(backpack_.SplitItem_Button, false);
    setShown(backpack_.DropItem_Button, false);
}

void GameController::CraftItemDesicion(const std::string& ItemName) {
    // Hidden for every choice first; CalculateMultipleItems shows it again for a material that is
    // not locked.
    setShown(craft_._CraftMultpleButton, false);
    playClickSound();
    craft_.CraftItemName = ItemName;
    if (!findRecipe(ItemName)) engine::Log::warning("GameController: no recipe named \"" + ItemName + "\"");

    // The pressed recipe's row is highlighted, locked or not.
    bool locked = false;
    for (const auto& button : craft_.CraftItems_Button) {
        if (!button) continue;
        const bool chosen = button->gameObject()->name() == ItemName;
        // A locked row still becomes the chosen recipe, but its state keeps the craft button off.
        // If no row bears the name, locked stays false.
        if (chosen) locked = !button->interactable();
        if (engine::GameObject* highlight = scene_layout::highlight(button->gameObject()))
            highlight->setActive(chosen);
    }
    setCraftButtonPressable(*this, !locked && findRecipe(ItemName));
    // Has to follow the line that sets the craft button: for a material the button goes off again
    // until at least one unit is chosen.
    if (!locked && isMaterial(ItemName)) CalculateMultipleItems();
    setitemavailble();
}

void GameController::CalculateMultipleItems() {
    if (craft_.Craft_additionText) craft_.Craft_additionText->text = "0";
    craft_.additioncraftPart = 0;
    setCraftButtonPressable(*this, false);
    setShown(craft_._CraftMultpleButton, true);
    ResetAllCounter();
    CountTotalitems();
    const CraftRecipe* recipe = findRecipe(craft_.CraftItemName);
    // The ingredients and the size of one stack both limit the batch. With ingredients for 30
    // units and a stack size of 20, the player can choose up to 20.
    if (recipe && recipe->kind == RecipeKind::Material)
        craft_.How_muchCraft = FindMin(unitsAffordable(*this, *recipe), stackLimit(*this, recipe->resultId));
    if (craft_.Craft_totalText) craft_.Craft_totalText->text = "/" + std::to_string(craft_.How_muchCraft);
    ResetAllCounter();
}

void GameController::MultipleCraftItems(const std::string& Act) {
    if (Act == "Plus") {
        // The chosen number stays between 0 and How_muchCraft. With a limit of 3, a fourth press
        // on Plus changes nothing.
        if (craft_.additioncraftPart < craft_.How_muchCraft) {
            ++craft_.additioncraftPart;
            if (craft_.Craft_additionText)
                craft_.Craft_additionText->text = std::to_string(craft_.additioncraftPart);
            setCraftButtonPressable(*this, true);
            setitemavailble();
        }
    } else if (Act == "Min") {
        if (craft_.additioncraftPart <= 0) {
            setCraftButtonPressable(*this, false);
            return;
        }
        --craft_.additioncraftPart;
        if (craft_.Craft_additionText)
            craft_.Craft_additionText->text = std::to_string(craft_.additioncraftPart);
        setitemavailble();
    }
    // Catches Min stepping from 1 to 0, and Plus when the limit is 0: without a chosen unit there
    // is nothing to craft.
    if (craft_.additioncraftPart <= 0) setCraftButtonPressable(*this, false);
}

void GameController::CraftingItems() {
    playClickSound();
    ResetAllCounter();
    CountTotalitems();
    if (craft_.CraftItemName.empty()) craft_.CraftItemName = "Axe";

    // Read once, so the checks and the count at the end both go by the mission that was running
    // when the button was pressed.
    const int mission = keys::mission.get();
    auto refuse = [this](const char* textId) {
        Custome_Notification_Pannel(engine::tr(kSorry), engine::tr(textId));
    };
    bool crafted = false;
    // Makes no checks of its own, so a branch calls it only after its refusals are ruled out. The
    // two lists are filled in step: an ingredient of 2 for 3 units is listed with the amount 6.
    auto take = [this, &crafted](const CraftRecipe& recipe, int units) {
        crafted = true;
        craft_.listitem.clear();
        craft_.listitemamount.clear();
        for (const RecipeIngredient& ingredient : recipe.ingredients) {
            craft_.listitem.emplace_back(ingredient.itemName);
            craft_.listitemamount.push_back(ingredient.amount * units);
        }
        Craft_Action_doing();
    };
    // The craft, its ingredients and the task it completes are one save; the dialog comes later.
    engine::PrefsTransaction save;
    auto completeTaskSoon = [this] {
        recordTaskDone();
        // A craft and the count at the end can both complete the task in one press; the test keeps
        // the dialog from being scheduled twice.
        if (!isInvoking("showTaskDone")) invoke("showTaskDone", kTaskDoneDelay);
    };

    const CraftRecipe* recipe = findRecipe(craft_.CraftItemName);
    if (!recipe) {
        engine::Log::warning("GameController: nothing to craft for \"" + craft_.CraftItemName + "\"");
    } else {
        const bool early = mission < recipe->minMission;
        switch (recipe->kind) {
            case RecipeKind::Tool: {
                // Either the flag in memory or a saved "Yes" marks the tool as owned. Ownership is
                // tested last, so a player short of ingredients hears about that first, even for a
                // tool already owned.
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
                // With no unit chosen, or a product the database lacks, this is below 1 and the
                // press ends with a log line only.
                const int units = FindMin(craft_.additioncraftPart, stackLimit(*this, recipe->resultId));
                if (early) {
                    refuse(kTooEarly);
                } else if (units < 1) {
                    engine::Log::info("GameController: no " + std::string(recipe->name) + " batch chosen");
                } else {
                    // Room is checked before anything is taken, so a batch that does not fit costs
                    // no ingredients. The answer comes back in FreeSpaceFLag.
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
                // For structures and the boat the mere existence of the key means built, whatever
                // value it holds.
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
                    // The tanning rack and the boat are built without completing a task at this
                    // point.
                    if (recipe->kind == RecipeKind::Structure && recipe->name != "TanningRack")
                        completeTaskSoon();
                }
                break;
            case RecipeKind::Outfit:
                // Two outfits can be made: the first stores clothes1, the second stores clothes,
                // and a third is refused because clothes exists. The mission is tested last here,
                // unlike in the other kinds.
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
        mission_.tempcount = mission == 9 ? counts_.ropecount : counts_.thickclothecount;
        if (mission_.tempcount + 1 >= 5) completeTaskSoon();
        ResetAllCounter();
    }
    setitemavailble();
}

void GameController::Craft_Action_doing() {
    // Entry i of the amounts belongs to entry i of the names, so both lists must have been filled
    // together.
    HandleInventoryToCraftThings(craft_.listitem, craft_.listitemamount);
    UpdateInventoryUser();
    // CraftButtonFill starts from the image's current fill, so the image has to be emptied before
    // the routine starts.
    if (craft_.Craft_Action_Fill) craft_.Craft_Action_Fill->setFillAmount(0);
    setCraftButtonPressable(*this, false);
    // A refill still running is stopped first; otherwise two routines would drive the same image
    // and announce the craft twice.
    stopRoutine(craftFill);
    craftFill = startRoutine(CraftButtonFill());
}

engine::Routine GameController::CraftButtonFill() {
    // Without an image the count still runs from 0, so the wait and the closing notice stay the
    // same.
    float fill = craft_.Craft_Action_Fill ? craft_.Craft_Action_Fill->fillAmount() : 0.0f;
    // The clamp makes the last step land on exactly 1, which this comparison needs. At 0.02 a
    // frame a full run takes about 50 frames, so its length follows the frame rate.
    while (fill != 1.0f) {
        co_await engine::endOfFrame();
        fill = std::clamp(fill + 0.02f, 0.0f, 1.0f);
        if (craft_.Craft_Action_Fill) craft_.Craft_Action_Fill->setFillAmount(fill);
    }
    Custome_Notification_Pannel(engine::tr("notice.wellDone"), engine::tr("notice.craftDone"));
    setCraftButtonPressable(*this, true);
    // The batch is worked out again from what is left, which also switches the craft button off
    // until a new number is chosen.
    if (isMaterial(craft_.CraftItemName)) CalculateMultipleItems();
    setitemavailble();
}

void GameController::craftitemActiveButton(int max) {
    // Switches on at most the first max buttons and switches none off. A max of zero or less does
    // nothing, and one beyond the list stops at its end.
    for (size_t i = 0; i < craft_.CraftItems_Button.size() && static_cast<int64_t>(i) < max; ++i)
        if (craft_.CraftItems_Button[i]) craft_.CraftItems_Button[i]->setInteractable(true);
}

void GameController::Custome_Notification_Pannel(const engine::Caption& Title,
                                                 const engine::Caption& Descripation) {
    setShown(dialogs_.ItemCraftNotificationdlg, true);
    if (dialogs_.NotifcationText) engine::texts::show(*dialogs_.NotifcationText, Descripation);
    if (dialogs_.NotifcationTitleText) engine::texts::show(*dialogs_.NotifcationTitleText, Title);
    invoke("ErrorDlg", 2.0f);
}

void GameController::Custome_Notification_Pannel2(const std::string& Descripation) {
    setShown(dialogs_.Tanning_Fire_Pannel_Noti, true);
    if (dialogs_.Tanning_Fire_TextDes) dialogs_.Tanning_Fire_TextDes->text = Descripation;
    invoke("ErrorDlg", 2.0f);
}

void GameController::ErrorDlg() {
    // Both kinds of notice schedule this same method, so it hides both dialogs without asking
    // which one was open.
    setShown(dialogs_.ItemCraftNotificationdlg, false);
    setShown(dialogs_.Tanning_Fire_Pannel_Noti, false);
}
