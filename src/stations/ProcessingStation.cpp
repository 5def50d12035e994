/*
 * Runs a station from button press to finished product. CookedItem checks and takes the
 * ingredients, then a routine raises the fill each frame and stores it, and at full it calls
 * additem. The stored progress key is what marks a process as under way across scene loads, and
 * start uses it to resume. The class-wide flags gate the press and the button, so one running
 * station holds back the others of its kind.
 */
#include "stations/ProcessingStation.h"

#include <algorithm>
#include <utility>

#include "gameplay/BackpackSupplies.h"
#include "items/Inventory.h"
#include "items/PlayerInventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/Resources.h"
#include "platform/ui/Image.h"

namespace {

// The button shows up to 3 units and is hidden beyond 3 and up to 4, so the two ranges do not
// overlap.
constexpr float kShowWithin = 3;
constexpr float kHideWithin = 4;
// Added once per frame, not per second: a full bar takes about 1000 frames, roughly 17 s at 60
// frames per second.
constexpr float kFillStep = 0.001f;
constexpr float kNoticeTime = 2;

void setShown(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

// Follows player, PlayerInventory, panel and Inventory in turn, and gives nullptr as soon as one
// link is missing.
Inventory* mainInventoryOf(engine::GameObject* player) {
    auto* binding = player ? player->getComponent<PlayerInventory>() : nullptr;
    engine::GameObject* panel = binding ? binding->inventory.get() : nullptr;
    return panel ? panel->getComponent<Inventory>() : nullptr;
}

}  // namespace

const engine::ClassOperations<ProcessingStation>& ProcessingStation::classOperations() {
    using Ops = engine::ClassOperations<ProcessingStation>;
    static const Ops ops{
        Ops::op("CookedItem", &ProcessingStation::CookedItem),
        Ops::op("CraftButtonFill", &ProcessingStation::startProcess),
        Ops::op("additem", &ProcessingStation::additem),
        Ops::op("SaveDataAfterDel", &ProcessingStation::SaveDataAfterDel),
        Ops::op("ErrorDlg", &ProcessingStation::ErrorDlg),
    };
    return ops;
}

ProcessingStation::ProcessingStation(StationRecipe recipe) : recipe_(std::move(recipe)) {
    bindOperations(classOperations());
    registerObjectField("PickupButton",
                        [this] { return std::vector<engine::GameObject*>{PickupButton.get()}; });
    registerObjectField("cookfill", [this] {
        // The field holds an Image, so its owning object is reported, or nullptr while it is
        // unset.
        return std::vector<engine::GameObject*>{cookfill ? cookfill->gameObject() : nullptr};
    });
    registerObjectField("ItemCraftNotificationdlg",
                        [this] { return std::vector<engine::GameObject*>{ItemCraftNotificationdlg.get()}; });
}

BackpackSupplies* ProcessingStation::supplies() {
    engine::Scene* scene = gameObject()->scene();
    return scene ? scene->part<BackpackSupplies>() : nullptr;
}

void ProcessingStation::start() {
    _player = engine::GameObject::findWithTag("Player");
    engine::GameObject* buttons = engine::GameObject::findWithTag("PickupButton");
    PickupButton = station_layout::button(buttons, recipe_.button);
    if (!PickupButton)
        engine::Log::warning(std::string(recipe_.kind) +
                             ": no button of its kind under the object tagged \"PickupButton\"");

    // The flags outlive the scene: only a stored fill means a process is still under way.
    if (recipe_.progressKey->exists()) {
        // Keeps a stored value outside 0 to 1 from reaching the bar; 1.2 becomes 1, and the
        // process then finishes on its next step.
        fill_ = std::clamp(recipe_.progressKey->get(), 0.0f, 1.0f);
        if (engine::Image* bar = cookfill.get()) bar->setFillAmount(fill_);
        startProcess();
        setShown(station_layout::display(gameObject()), true);
        idleFlag() = false;
        buttonFlag() = false;
    } else {
        idleFlag() = true;
        buttonFlag() = true;
    }

    if (!itemDatabase) itemDatabase = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    // May stay unset here; update looks again when the player appears later, and additem makes a
    // last attempt.
    if (engine::GameObject* player = _player.get()) _inventory = mainInventoryOf(player);
}

void ProcessingStation::update() {
    // The player may come into the scene after the station started.
    if (!_player) {
        _player = engine::GameObject::findWithTag("Player");
        if (_player && !_inventory) _inventory = mainInventoryOf(_player.get());
    }
    engine::GameObject* player = _player.get();
    engine::GameObject* button = PickupButton.get();
    if (!player || !button) return;
    distance = engine::Vector3::distance(transform().position(), player->transform().position());
    if (distance >= 0 && distance <= kShowWithin && !button->activeSelf()) {
        setShown(station_layout::display(gameObject()), true);
        // While a process runs buttonFlag is false, so the display appears and the button stays
        // hidden.
        if (buttonFlag()) button->setActive(true);
        return;
    }
    if (distance > kShowWithin && distance <= kHideWithin && button->activeSelf()) {
        // The display stays visible during a process, so leaving the inner range does not hide a
        // running bar.
        if (buttonFlag()) setShown(station_layout::display(gameObject()), false);
        button->setActive(false);
    }
}

void ProcessingStation::CookedItem() {
    if (!idleFlag()) return;
    BackpackSupplies* backpack = supplies();
    if (!backpack) {
        engine::Log::warning(std::string(recipe_.kind) + ": no game controller; nothing started");
        return;
    }
    // Every ingredient is checked before anything is taken. A campfire with 9 wood and 1 meat
    // fails on the wood and loses neither.
    const bool enough = std::all_of(
        recipe_.ingredients.begin(), recipe_.ingredients.end(),
        [backpack](const StationIngredient& i) { return backpack->unitsInBackpack(i.itemName) >= i.amount; });
    if (!enough) {
        showNotice(station_layout::Notice::NotEnough);
        return;
    }
    if (recipe_.showsEffect) setShown(station_layout::effect(gameObject()), true);
    // The process under way and the ingredients taken are one save: a kill between them would give
    // the ingredients back and keep the process, or lose both.
    engine::PrefsTransaction save;
    // Stored before the first frame step, so the key already exists if the scene ends at once;
    // start would then resume.
    recipe_.progressKey->set(fill_);
    startProcess();
    setShown(PickupButton.get(), false);
    idleFlag() = false;
    buttonFlag() = false;
    // The two lists run in parallel: for the campfire, "Wood" and "Meat" sit beside 10 and 1.
    // Clearing them drops the entries of the previous run.
    listitem.clear();
    listitemamount.clear();
    for (const StationIngredient& i : recipe_.ingredients) {
        listitem.emplace_back(i.itemName);
        listitemamount.push_back(i.amount);
    }
    backpack->takeFromBackpack(listitem, listitemamount);
    // Must come after the taking, and inside the transaction, so the saved backpack matches the
    // stored process.
    SaveDataAfterDel();
}

void ProcessingStation::startProcess() {
    // Stops an earlier routine first; two running together would raise the same fill twice per
    // frame.
    stopRoutine(process_);
    process_ = startRoutine(CraftButtonFill());
}

engine::Routine ProcessingStation::CraftButtonFill() {
    while (true) {
        co_await engine::endOfFrame();
        // The cap makes the exact comparison with 1.0f below reliable, since repeated float
        // additions could otherwise step past 1 without equalling it.
        fill_ = std::min(fill_ + kFillStep, 1.0f);
        if (engine::Image* bar = cookfill.get()) bar->setFillAmount(fill_);
        recipe_.progressKey->set(fill_);
        if (fill_ == 1.0f) break;
    }
    // The process ends and its product arrives in one save.
    engine::PrefsTransaction save;
    // Erased rather than set to 0, because start treats any existing key as a process under way.
    recipe_.progressKey->erase();
    fill_ = 0;
    if (engine::Image* bar = cookfill.get()) bar->setFillAmount(0);
    if (recipe_.showsEffect) setShown(station_layout::effect(gameObject()), false);
    // Released before the product is handed out, so the station becomes idle even if additem finds
    // no backpack.
    idleFlag() = true;
    buttonFlag() = true;
    additem();
}

void ProcessingStation::additem() {
    onProductReady();
    showNotice(recipe_.doneNotice);
    Inventory* inventory = _inventory.get();
    if (!inventory) inventory = mainInventoryOf(_player.get());
    if (!inventory) {
        engine::Log::warning(std::string(recipe_.kind) + ": no backpack; item " +
                             std::to_string(recipe_.productId) + " is lost");
        return;
    }
    // A result above 0 is treated as units that did not fit, which brings up the backpack-full
    // message.
    if (inventory->grant(recipe_.productId, 1) > 0)
        if (BackpackSupplies* backpack = supplies()) backpack->showBackpackFull();
}

void ProcessingStation::SaveDataAfterDel() {
    if (BackpackSupplies* backpack = supplies())
        backpack->saveBackpack();
    else
        engine::Log::warning(std::string(recipe_.kind) + ": no game controller; the backpack record is left");
}

void ProcessingStation::showNotice(station_layout::Notice which) {
    engine::GameObject* dialog = ItemCraftNotificationdlg.get();
    if (!dialog) {
        engine::Log::warning(std::string(recipe_.kind) + ": no notice dialog for notice " +
                             std::to_string(static_cast<int>(which)));
        return;
    }
    dialog->setActive(true);
    // The dialog and the chosen notice are separate objects, so both have to be activated.
    setShown(station_layout::notice(dialog, which), true);
    invoke("ErrorDlg", kNoticeTime);
}

void ProcessingStation::ErrorDlg() {
    engine::GameObject* dialog = ItemCraftNotificationdlg.get();
    if (!dialog) return;
    dialog->setActive(false);
    // Hiding the children too ensures that the next notice does not appear together with the
    // previous one.
    for (int i = 0; i < dialog->transform().childCount(); ++i)
        dialog->transform().getChild(i)->gameObject()->setActive(false);
}
