#pragma once
#include <memory>

#include "items/Item.h"

namespace engine {
class GameObject;
}
class Inventory;

// How item views sit in the panels: view -> slot -> slot container -> panel. The helpers take and
// return nullptr for anything missing.
namespace itemviews {

// The main inventory: the active panel tagged "MainInventory", else the running scene's backpack
// panel in use (also while it is closed).
Inventory* mainInventory();
// The panel two levels above a slot.
engine::GameObject* panelOfSlot(const engine::GameObject* slot);
// The panel three levels above an item view.
engine::GameObject* panelOfView(const engine::GameObject* view);
// The Inventory of the panel holding the view.
Inventory* inventoryOfView(const engine::GameObject* view);
// The record the view shows.
std::shared_ptr<Item> itemOfView(const engine::GameObject* view);
// True when the view lies in a slot of a panel carrying a Hotbar.
bool inHotbar(const engine::GameObject* view);
// True when the view lies in the panel of a storage box or chest (a StorageInventory's panel).
bool inStorage(const engine::GameObject* view);

// The view's live twin (its ConsumeItem::duplication), nullptr when it has none or it is going.
engine::GameObject* twinOf(const engine::GameObject* view);
// Links two views as twins, both ways.
void link(engine::GameObject* a, engine::GameObject* b);
// Takes the view out of its slot at once and destroys it at the end of the frame, so the slots
// read as they will be; its twin loses the link.
void destroyView(engine::GameObject* view);
// Destroys the view's twin, if it has one.
void destroyTwin(engine::GameObject* view);

// A new view in the main inventory with the id and amount of
// `view`'s record, linked to `view` as its twin; nullptr (nothing linked) when there is no room.
// With `refreshLabels` the panel of the new view refreshes its amount texts.
engine::GameObject* createDuplication(engine::GameObject* view, bool refreshLabels);

// Keeps a hotbar shortcut and the stack it stands for as one stack: a view in the hotbar gets a
// twin outside it (an existing one takes its amount, one in the hotbar too is replaced), and a
// view outside the hotbar whose twin is outside it as well is the stack itself, so that twin goes.
// A twin in the hotbar of a view outside it takes the view's amount.
void settleTwins(engine::GameObject* view);

}  // namespace itemviews
