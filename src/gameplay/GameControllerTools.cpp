/*
 * Tracks the four breakable tools from pick-up to wear and breakage, and runs the tool bar that
 * selects them. A single table ties each tool's name to its stored keys, gauge, flag, counter and
 * slots, and the methods look tools up there. Ownership lives in three places that must agree: the
 * stored key, the flag in tools_ and haveWeapon on the weapon. WeaponStates spreads it from the
 * key to the others, while Weapons_Reset and HandleGuns take it back from all three.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "gameplay/FireButtonIcon.h"
#include "gameplay/GameController.h"
#include "gameplay/SceneLayout.h"
#include "gameplay/StoredRange.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Language.h"
#include "services/MenuSupport.h"

namespace {

// One of the four tools: its name (weapon, tool bar sprite and recipe), its keys, how many uses it
// lasts, its gauge, its place among the tool bar sprites and the weapon slot that holds it.
struct ToolSpec {
    // This text must equal both the weapon's name and the sprite's name, since weapons and tool
    // bar slots are matched by comparing them.
    std::string_view name;
    const StringKey* owned;
    const IntKey* uses;
    int lasts;
    // Gauge and flag are member pointers, so one shared table serves any controller; the object is
    // supplied where they are used, as in `hud_.*tool.gauge`.
    engine::Ref<engine::Image> GameHud::*gauge;
    bool ToolState::*flag;
    // The running count of uses. The stored `uses` key holds the same number across restarts, so
    // the two are reset together.
    engine::ClassWide<int32_t>* counter;
    size_t sprite;
    int weaponSlot;
};

const std::array<ToolSpec, 4>& tools() {
    // Built on the first call and kept, so the pointers that toolNamed returns stay valid for the
    // rest of the run.
    static const std::array<ToolSpec, 4> table{{
        {"Axe", &keys::axeHave, &keys::axeCount, 5, &GameHud::Axe_Fill, &ToolState::axeflag,
         &ToolState::countaxe, 0, 15},
        {"PickAxe", &keys::pickAxeHave, &keys::pickAxeCount, 5, &GameHud::PickAxe_Fill,
         &ToolState::pickaxeflag, &ToolState::pickaxecount, 1, 16},
        {"Knife", &keys::knifeHave, &keys::knifeCount, 3, &GameHud::Knife_Fill, &ToolState::knifflag,
         &ToolState::knifecountattack, 2, 1},
        {"Bow", &keys::bowHave, &keys::bowCount, 4, &GameHud::Bow_Fill, &ToolState::bowflag,
         &ToolState::bowcountattack, 3, 8},
    }};
    return table;
}

const ToolSpec* toolNamed(std::string_view name) {
    for (const ToolSpec& tool : tools())
        if (tool.name == name) return &tool;
    return nullptr;
}

// The order in which a worn-out tool is looked for: only the first one found breaks.
constexpr std::array<std::string_view, 4> kBreakOrder{"Axe", "PickAxe", "Bow", "Knife"};

// The gauge of a tool used `used` times: the share of its uses left (full when unused).
float gaugeLeft(const ToolSpec& tool, int used) {
    if (used <= 0) return 1.0f;
    // A bow lasting 4 uses shows 0.75 after one. Counts above the limit are capped, so the gauge
    // stops at 0 instead of going negative.
    return static_cast<float>(tool.lasts - std::min(used, tool.lasts)) / static_cast<float>(tool.lasts);
}

// The image of a tool bar slot: its own, else the first below it.
engine::Image* slotImage(engine::GameObject* slot) {
    if (!slot) return nullptr;
    if (auto* image = slot->getComponent<engine::Image>()) return image;
    return slot->getComponentInChildren<engine::Image>(true);
}

}  // namespace

void GameController::clampStoredToolUses() {
    // An axe count stored as 9 comes back as 5, its limit, and a negative one as 0.
    for (const ToolSpec& tool : tools()) clampStored(*tool.uses, 0, tool.lasts);
}

void GameController::WeaponStates() {
    if (engine::WeaponManager* manager = player_.weaponManager.get()) FireButtonIcon::attach(*manager);
    // All slots are hidden first because ToolBarHandler takes the first hidden one. Without this,
    // a second call would put the same tools into further slots.
    for (const auto& slot : hud_.ToolBar_Button) setShown(slot, false);
    for (const ToolSpec& tool : tools()) {
        if (tool.owned->get() != "Yes") continue;
        // Flags are raised here but not lowered; Weapons_Reset does that when a tool breaks.
        tools_.*tool.flag = true;
        ToolBarHandler(std::string(tool.name));
        if (engine::Image* gauge = (hud_.*tool.gauge).get())
            gauge->setFillAmount(gaugeLeft(tool, tool.uses->get()));
    }
    // Runs last, once the flags of all owned tools are up.
    setweapons();
}

GameController::ToolPickUp GameController::pickUpTool(std::string_view itemName) {
    const ToolSpec* tool = toolNamed(itemName);
    if (!tool) return ToolPickUp::NotATool;
    // A second copy is refused, so the wear on the owned tool stays as it is.
    if (tool->owned->get() == "Yes") {
        Custome_Notification_Pannel(engine::tr("notice.sorry"), engine::tr("notice.alreadyOwned"));
        return ToolPickUp::AlreadyOwned;
    }
    *tool->counter = 0;
    // Wear is cleared before WeaponStates reads the key, so the new tool's gauge starts full.
    tool->uses->set(0);
    tool->owned->set("Yes");
    WeaponStates();
    return ToolPickUp::Taken;
}

void GameController::setweapons() {
    for (const auto& ref : player_.weaponList) {
        engine::Weapon* weapon = ref.get();
        if (!weapon) continue;
        const ToolSpec* tool = toolNamed(weapon->name());
        // Weapons are granted here and not taken away; a lowered flag has no effect until
        // HandleGuns clears haveWeapon.
        if (tool && tools_.*tool->flag) weapon->haveWeapon = true;
    }
}

void GameController::ToolBarHandler(const std::string& name) {
    if (hud_.ToolBar_Button.empty()) return;
    engine::GameObject* slot = nullptr;
    for (const auto& candidate : hud_.ToolBar_Button)
        if (candidate && !candidate->activeSelf()) {
            slot = candidate.get();
            break;
        }
    // With every slot in use, the first one is taken over and shows the new sprite.
    if (!slot) slot = hud_.ToolBar_Button.front().get();
    if (!slot) return;
    slot->setActive(true);
    const ToolSpec* tool = toolNamed(name);
    if (!tool) return;
    engine::Image* image = slotImage(slot);
    // The sprite also identifies the slot: HandleGuns and SwitchWeapon_ToolBar read its name to
    // tell which tool it holds.
    if (image && tool->sprite < hud_.ToolBar_Sprite.size()) image->sprite = hud_.ToolBar_Sprite[tool->sprite];
}

void GameController::Weapons_Reset() {
    const ToolSpec* worn = nullptr;
    for (std::string_view name : kBreakOrder) {
        const ToolSpec* tool = toolNamed(name);
        // The lookup is not checked for null because each name in kBreakOrder is also in the
        // table. An axe breaks here once its counter reaches 5.
        if (*tool->counter >= tool->lasts) {
            worn = tool;
            break;
        }
    }
    if (!worn) return;
    // The flag and the stored key go down together; if either stayed up, a later setweapons or
    // WeaponStates would hand the tool back.
    tools_.*worn->flag = false;
    *worn->counter = 0;
    worn->owned->set("No");
    worn->uses->set(0);
    // The manager moves to slot 0 while the broken weapon still counts as held; HandleGuns takes
    // it away afterwards.
    if (engine::WeaponManager* manager = player_.weaponManager.get()) manager->switchToSlot(0);
    HandleGuns(std::string(worn->name));
}

void GameController::HandleGuns(const std::string& name) {
    for (const auto& ref : player_.weaponList)
        if (engine::Weapon* weapon = ref.get(); weapon && weapon->name() == name) weapon->haveWeapon = false;
    for (const auto& slot : hud_.ToolBar_Button) {
        engine::Image* image = slotImage(slot.get());
        // An image was found, so the slot itself is not null. Hiding it also frees it for the next
        // tool.
        if (image && image->spriteName() == name) slot->setActive(false);
    }
}

void GameController::wearHuntingWeapon() {
    auto inHand = [this](std::string_view name) {
        for (const auto& ref : player_.weaponList)
            if (engine::Weapon* weapon = ref.get(); weapon && weapon->name() == name)
                return weapon->gameObject()->activeInHierarchy();
        return false;
    };
    // The gauge reads as it will after a restart: thirds for the knife, quarters for the bow.
    auto wear = [this](const ToolSpec& tool) {
        // On the knife's third use the counter goes from 2 to 3, the gauge drops to 0 and
        // Weapons_Reset finds the limit reached. The cap keeps the counter at the limit if the
        // tool was not the one broken.
        if (*tool.counter < tool.lasts) *tool.counter += 1;
        tool.uses->set(*tool.counter);
        if (engine::Image* gauge = (hud_.*tool.gauge).get())
            gauge->setFillAmount(gaugeLeft(tool, *tool.counter));
        Weapons_Reset();
    };
    // The knife is tested first, so one call wears at most one weapon.
    if (inHand("Knife"))
        wear(*toolNamed("Knife"));
    else if (inHand("Bow"))
        wear(*toolNamed("Bow"));
}

void GameController::SwitchWeapon_ToolBar() {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* pressed = events ? events->currentSelectedGameObject() : nullptr;
    engine::Image* image = slotImage(pressed);
    // The pressed button is recognised by its sprite; a press on anything without a tool's sprite
    // does nothing.
    const ToolSpec* tool = image ? toolNamed(image->spriteName()) : nullptr;
    if (!tool) return;
    if (engine::WeaponManager* manager = player_.weaponManager.get())
        manager->switchToSlot(tool->weaponSlot);
    else
        engine::Log::warning("GameController: no weapon manager to take out \"" + std::string(tool->name) +
                             "\"");
}

void GameController::ToolBarOpenClose() {
    playClickSound();
    if (hud_.ToolBarFlag) {
        if (hud_.ToolBarPannal) hud_.ToolBarPannal->play("ToolUp");
        // The flag flips even when the scene has no animator, so open and closed keep alternating.
        hud_.ToolBarFlag = false;
    } else {
        if (hud_.ToolBarPannal) hud_.ToolBarPannal->play("ToolDown");
        hud_.ToolBarFlag = true;
    }
}

void GameController::BarController() {
    playClickSound();
    const bool wasOpen = hud_.OpenBarFlag;
    if (hud_.OpenBar) hud_.OpenBar->play(wasOpen ? "OpenBar" : "CloseBar");
    hud_.OpenBarFlag = !wasOpen;
    if (engine::GameObject* arrow =
            scene_layout::sideBarArrow(hud_.OpenBar ? hud_.OpenBar->gameObject() : nullptr))
        arrow->transform().setLocalScale({wasOpen ? -1.0f : 1.0f, 1.0f, 1.0f});
}
