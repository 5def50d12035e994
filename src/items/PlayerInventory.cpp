/*
 * Connects item events and key presses to the inventory panels and the player's statistics. The
 * stored bag level picks a panel, and start() or the first use caches that panel's Inventory as
 * the main inventory, through which resizing, dropping and record writes go. Equip and unequip
 * events move the statistic limits and may resize the grid, while a consumption changes the
 * current values and schedules a delayed record write. finishPendingWrites() brings that write
 * forward when the delay can't be waited for.
 */
#include "items/PlayerInventory.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "items/CraftGrid.h"
#include "items/GroundDrop.h"
#include "items/Inventory.h"
#include "items/Tooltip.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/input/Input.h"

namespace {

// Resolves the reference at the time of the call; one that resolves to null gives a list with a
// single nullptr, not an empty list.
template <class T>
std::vector<engine::GameObject*> ownerOf(const engine::Ref<T>& ref) {
    T* target = ref.get();
    return {target ? target->gameObject() : nullptr};
}

// Applies `value` to a statistic of a consumed item: raised, but never above its limit.
void raiseCapped(float& current, float limit, int value) {
    // With 60 now, a limit of 100 and a value of 50, the sum 110 becomes 100. A current value left
    // above its limit after gear came off falls to the limit here, even for a value of 0.
    current = current + static_cast<float>(value) > limit ? limit : current + static_cast<float>(value);
}

}  // namespace

// The operations buttons, delayed calls and the console reach by name, declared once for the class.
const engine::ClassOperations<PlayerInventory>& PlayerInventory::classOperations() {
    using Ops = engine::ClassOperations<PlayerInventory>;
    // The strings are the lookup keys, spelling included: "assgin" reaches
    // reselectMainInventory(), and "PlayerStorageUpdateList" has to match the name that
    // OnConsumeItem() and finishPendingWrites() pass.
    static const Ops ops{
        Ops::op("assgin", &PlayerInventory::reselectMainInventory),
        Ops::op("changeInventorySize", &PlayerInventory::changeInventorySize),
        Ops::op("dropTheRestItems", &PlayerInventory::dropTheRestItems),
        Ops::op("PlayerStorageUpdateList", &PlayerInventory::PlayerStorageUpdateList),
        Ops::op("SaveStorageData", &PlayerInventory::SaveStorageData),
        Ops::op("SaveInventoryData", &PlayerInventory::SaveInventoryData),
    };
    return ops;
}

PlayerInventory::PlayerInventory() {
    bindOperations(classOperations());

    // Each getter reads its field when asked, so references that start() fills in later are seen
    // too.
    registerObjectField("inventory", [this] { return std::vector<engine::GameObject*>{inventory.get()}; });
    registerObjectField("inventorys", [this] {
        std::vector<engine::GameObject*> out;
        for (const auto& panel : inventorys) out.push_back(panel.get());
        return out;
    });
    registerObjectField("characterSystem",
                        [this] { return std::vector<engine::GameObject*>{characterSystem.get()}; });
    registerObjectField("craftSystem",
                        [this] { return std::vector<engine::GameObject*>{craftSystem.get()}; });
    registerObjectField("craftSystemInventory", [this] { return ownerOf(craftSystemInventory); });
    registerObjectField("cS", [this] { return ownerOf(cS); });
    registerObjectField("mainInventory", [this] { return ownerOf(mainInventory); });
    registerObjectField("characterSystemInventory", [this] { return ownerOf(characterSystemInventory); });
    registerObjectField("toolTip", [this] { return ownerOf(toolTip); });
}

PlayerInventory::PlayerInventory(std::vector<engine::Ref<engine::GameObject>> panels) : PlayerInventory() {
    inventorys = std::move(panels);
    // The sizes are read before this component subscribes to the events that resize a grid. A null
    // panel or one without an Inventory gets no entry, and UnEquipBackpack() then falls back to
    // normalSize.
    for (const auto& panel : inventorys)
        if (const Inventory* bag = panel ? panel->getComponent<Inventory>() : nullptr)
            ownSizes_.emplace_back(panel, std::pair{bag->width, bag->height});
    selectInventory();
}

void PlayerInventory::selectInventory() {
    // Bag levels count from 1 and the list from 0, so level 2 picks inventorys[1]. An empty list
    // leaves `inventory` as it was.
    const int level = keys::bagPack.get();
    if (level >= 1 && level <= static_cast<int>(inventorys.size())) {
        inventory = inventorys[level - 1];
    } else if (!inventorys.empty()) {
        engine::Log::warning("PlayerInventory: no panel for bag level " + std::to_string(level) +
                             "; using the first");
        inventory = inventorys.front();
    }
}

void PlayerInventory::awake() {
    // The default constructor selects nothing, so a list filled in after construction gets its
    // choice here.
    selectInventory();
}

// Overwrites mainInventory even when it is already set; after a change of `inventory`,
// ensureMainInventory() alone would keep returning the old panel's grid.
void PlayerInventory::reselectMainInventory() {
    selectInventory();
    mainInventory = inventory ? inventory->getComponent<Inventory>() : nullptr;
}

// Fills mainInventory on first need, so calls that arrive before start() work too. The result is
// nullptr when there is no panel or it has no Inventory, and the callers test for that.
Inventory* PlayerInventory::ensureMainInventory() {
    if (!mainInventory && inventory) mainInventory = inventory->getComponent<Inventory>();
    return mainInventory.get();
}

// ---- lifecycle ----

void PlayerInventory::onEnable() {
    auto on = [this](ClassEvent<const std::shared_ptr<Item>&>& event,
                     void (PlayerInventory::*handler)(const std::shared_ptr<Item>&)) {
        // The callback holds a Ref instead of `this`, so an event raised after the component is
        // gone finds nullptr and does nothing.
        engine::Ref<PlayerInventory> self(this);
        const int id = event.add([self, handler](const std::shared_ptr<Item>& item) {
            if (PlayerInventory* target = self.get()) (target->*handler)(item);
        });
        subscriptions_.emplace_back(&event, id);
    };
    subscriptions_.clear();
    // An equipped backpack reaches OnGearItem() as well as OnBackpack(), so one item can resize
    // the grid by "Slots" and raise a limit by "Health".
    on(Inventory::ItemEquip, &PlayerInventory::OnBackpack);
    on(Inventory::UnEquipItem, &PlayerInventory::UnEquipBackpack);
    on(Inventory::ItemEquip, &PlayerInventory::OnGearItem);
    on(Inventory::ItemConsumed, &PlayerInventory::OnConsumeItem);
    on(Inventory::UnEquipItem, &PlayerInventory::OnUnEquipItem);
    on(Inventory::ItemEquip, &PlayerInventory::EquipWeapon);
    on(Inventory::UnEquipItem, &PlayerInventory::UnEquipWeapon);
}

void PlayerInventory::onDisable() {
    // The id returned by add() picks out this component's own callback; other listeners of the
    // same event stay subscribed.
    for (auto [event, id] : subscriptions_) event->remove(id);
    subscriptions_.clear();
}

void PlayerInventory::start() {
    // Key bindings set beforehand are kept, while the component references below are looked up
    // again whenever their object is found.
    if (!inputManagerDatabase) inputManagerDatabase = engine::Resources::load<KeyBindings>("InputManager");
    if (craftSystem) cS = craftSystem->getComponent<CraftGrid>();
    if (engine::GameObject* tip = engine::GameObject::findWithTag("Tooltip"))
        toolTip = tip->getComponent<Tooltip>();
    if (inventory) mainInventory = inventory->getComponent<Inventory>();
    if (characterSystem) characterSystemInventory = characterSystem->getComponent<Inventory>();
    if (craftSystem) craftSystemInventory = craftSystem->getComponent<Inventory>();
}

void PlayerInventory::update() {
    if (!inputManagerDatabase) return;
    auto hideTooltip = [this] {
        if (Tooltip* tip = toolTip.get()) tip->deactivateTooltip();
    };
    // Acts on the frame the key goes down and goes by activeSelf(), so a panel closed by other
    // means opens on the next press. A missing panel or grid ignores the key.
    auto toggle = [&](int key, engine::GameObject* panel, Inventory* grid) {
        if (!engine::Input::getKeyDown(key) || !panel || !grid) return;
        if (panel->activeSelf()) {
            hideTooltip();
            grid->closeInventory();
        } else {
            grid->openInventory();
        }
    };
    toggle(inputManagerDatabase->CharacterSystemKeyCode, characterSystem.get(),
           characterSystemInventory.get());
    engine::GameObject* main = inventory.get();
    // The callback covers opening only: with the panel closed and openMainInventory set, the key
    // runs it. Closing goes through toggle(), as does opening when no callback is set.
    if (main && !main->activeSelf() && openMainInventory) {
        if (engine::Input::getKeyDown(inputManagerDatabase->InventoryKeyCode)) openMainInventory();
    } else {
        toggle(inputManagerDatabase->InventoryKeyCode, main, mainInventory.get());
    }

    engine::GameObject* craft = craftSystem.get();
    Inventory* craftGrid = craftSystemInventory.get();
    // The craft panel has its own branch because closing it includes a step toggle() lacks:
    // backToInventory() runs on the CraftGrid before closeInventory().
    if (engine::Input::getKeyDown(inputManagerDatabase->CraftSystemKeyCode) && craft && craftGrid) {
        if (!craft->activeSelf()) {
            craftGrid->openInventory();
        } else {
            if (CraftGrid* grid = cS.get()) grid->backToInventory();
            hideTooltip();
            craftGrid->closeInventory();
        }
    }
}

// ---- bag size ----

void PlayerInventory::changeInventorySize(int size) {
    // Maps a slot count to columns and rows whose product is the key: 12 is 4 x 3. resizeBag()
    // works from the product, so a pair that differs from its key would give another size than the
    // one asked for.
    static const std::map<int, std::pair<int, int>> bagSizes = {
        {3, {3, 1}}, {6, {3, 2}}, {12, {4, 3}}, {16, {4, 4}}, {24, {6, 4}}};
    const auto bag = bagSizes.find(size);
    if (bag == bagSizes.end()) {
        engine::Log::warning("PlayerInventory: no bag holds " + std::to_string(size) +
                             " slots; the main inventory keeps its size and its items");
        return;
    }
    resizeBag(bag->second.first, bag->second.second);
}

void PlayerInventory::resizeBag(int columns, int rows) {
    Inventory* main = ensureMainInventory();
    if (!main) return;
    // The list has to be compact and current before its tail is dropped, because items are chosen
    // by list position. Going to 4 x 3 drops positions 12 and up, and only then does the grid take
    // its new size.
    main->sortItems();
    main->updateItemList();
    dropTheRestItems(columns * rows);
    main->width = columns;
    main->height = rows;
    main->updateSlotAmount();
    main->adjustInventorySize();
}

void PlayerInventory::dropTheRestItems(int size) {
    Inventory* main = ensureMainInventory();
    // Positions count from 0: with 16 listed items and a size of 12, positions 12 to 15 are
    // dropped. A size equal to or above the list's length, or a negative one, drops nothing.
    if (!main || size < 0 || size >= static_cast<int>(main->ItemsInInventory.size())) return;
    engine::GameObject* player = engine::GameObject::findWithTag("Player");
    // Without an object tagged "Player" the items land at this component's own position.
    const engine::Vector3 where =
        player ? player->transform().position() : gameObject()->transform().position();
    for (size_t i = static_cast<size_t>(size); i < main->ItemsInInventory.size(); ++i) {
        GroundDrop::drop(main->ItemsInInventory[i], where);
    }
}

// ---- item events ----

void PlayerInventory::OnBackpack(const std::shared_ptr<Item>& item) {
    if (!item || item->itemType != ItemType::Backpack) return;
    // Looping over a copy keeps the loop valid if sorting or resizing touches the item's
    // attributes; a missing list becomes an empty one.
    const auto attributes = item->itemAttributes ? *item->itemAttributes : std::vector<ItemAttribute>{};
    for (const ItemAttribute& attribute : attributes) {
        Inventory* main = ensureMainInventory();
        if (main) main->sortItems();
        // A value of 24 gives a 6 x 4 grid. A value of 20 is not in the bag table and leaves the
        // size alone, though the items have been sorted by then.
        if (attribute.attributeName == "Slots") changeInventorySize(attribute.attributeValue);
    }
}

void PlayerInventory::UnEquipBackpack(const std::shared_ptr<Item>& item) {
    if (!item || item->itemType != ItemType::Backpack) return;
    Inventory* main = ensureMainInventory();
    // Matching by panel gives back the size recorded for the bag now in use. With no main
    // inventory nothing matches, and the resize that follows returns without effect.
    const auto own = std::find_if(ownSizes_.begin(), ownSizes_.end(), [&](const auto& entry) {
        return main && entry.first.get() == main->gameObject();
    });
    // The bag goes back to its own size: the large bag stays large when a backpack comes off.
    if (own == ownSizes_.end()) {
        // normalSize has to be a key of the bag table, as the default 12 is; any other value would
        // leave the backpack's size in place.
        changeInventorySize(normalSize);
        return;
    }
    // The recorded pair goes straight to resizeBag(), so a panel of 5 x 2, which the bag table
    // lacks, gets its size back too.
    resizeBag(own->second.first, own->second.second);
}

// Moves the limits only; wearing gear does not raise the current values. Repeated attributes add
// up: two "Health" entries of 10 turn a limit of 100 into 120, and other names are ignored.
void PlayerInventory::OnGearItem(const std::shared_ptr<Item>& item) {
    if (!item || !item->itemAttributes) return;
    for (const ItemAttribute& attribute : *item->itemAttributes) {
        const auto value = static_cast<float>(attribute.attributeValue);
        if (attribute.attributeName == "Health") maxHealth += value;
        if (attribute.attributeName == "Mana") maxMana += value;
        if (attribute.attributeName == "Armor") maxArmor += value;
        if (attribute.attributeName == "Damage") maxDamage += value;
    }
}

// Has to mirror OnGearItem() name for name, or the limits would drift with each change of gear. A
// current value may stay above its lowered limit until raiseCapped() next handles it.
void PlayerInventory::OnUnEquipItem(const std::shared_ptr<Item>& item) {
    if (!item || !item->itemAttributes) return;
    for (const ItemAttribute& attribute : *item->itemAttributes) {
        const auto value = static_cast<float>(attribute.attributeValue);
        if (attribute.attributeName == "Health") maxHealth -= value;
        if (attribute.attributeName == "Mana") maxMana -= value;
        if (attribute.attributeName == "Armor") maxArmor -= value;
        if (attribute.attributeName == "Damage") maxDamage -= value;
    }
}

void PlayerInventory::OnConsumeItem(const std::shared_ptr<Item>& item) {
    if (!item) return;
    if (item->itemAttributes) {
        for (const ItemAttribute& attribute : *item->itemAttributes) {
            // The caps are the limits as gear has left them. maxArmor and maxDamage start at 0, so
            // without such gear an "Armor" value of 5 leaves currentArmor at 0.
            if (attribute.attributeName == "Health")
                raiseCapped(currentHealth, maxHealth, attribute.attributeValue);
            if (attribute.attributeName == "Mana")
                raiseCapped(currentMana, maxMana, attribute.attributeValue);
            if (attribute.attributeName == "Armor")
                raiseCapped(currentArmor, maxArmor, attribute.attributeValue);
            if (attribute.attributeName == "Damage")
                raiseCapped(currentDamage, maxDamage, attribute.attributeValue);
        }
    }
    // Scheduled for items without attributes as well, since the consumption itself is what the
    // records have to follow.
    invoke("PlayerStorageUpdateList", 0.5f);
}

void PlayerInventory::EquipWeapon(const std::shared_ptr<Item>&) {}

void PlayerInventory::UnEquipWeapon(const std::shared_ptr<Item>&) {}

// ---- records ----

void PlayerInventory::PlayerStorageUpdateList() {
    // Without a main inventory the call ends here and writes nothing; the two saving methods below
    // do the same.
    if (Inventory* main = ensureMainInventory()) main->PlayerStorageUpdateList();
}

void PlayerInventory::SaveStorageData() {
    if (Inventory* main = ensureMainInventory()) main->SaveStorageData();
}

void PlayerInventory::SaveInventoryData() {
    if (Inventory* main = ensureMainInventory()) main->SaveInventoryData();
}

void PlayerInventory::finishPendingWrites() {
    if (!isInvoking("PlayerStorageUpdateList")) return;
    // Cancelling first keeps the delayed call from writing the same records a second time.
    cancelInvoke("PlayerStorageUpdateList");
    PlayerStorageUpdateList();
}
