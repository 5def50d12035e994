/*
 * Finds where an item view sits by climbing a fixed number of parents, and links pairs of views as
 * twins so that a hotbar shortcut and a backpack stack act as one. The pairing lives in the two
 * ConsumeItem::duplication fields, which link sets and destroyView clears. settleTwins judges by
 * the panels of both views whether to copy an amount, make a twin through createDuplication or
 * remove one, so the view must already lie in its final slot when it runs.
 */
#include "interaction/ItemViews.h"

#include "gameplay/BackpackScreen.h"
#include "interaction/ConsumeItem.h"
#include "items/Hotbar.h"
#include "items/Inventory.h"
#include "items/ItemOnObject.h"
#include "items/StorageInventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace itemviews {
namespace {

// A chain shorter than `levels` ends in nullptr, as does a null start, so a view already taken out
// of its slot has no panel.
engine::GameObject* up(const engine::GameObject* object, int levels) {
    const engine::GameObject* at = object;
    for (int i = 0; i < levels && at; ++i) at = at->parentObject();
    return const_cast<engine::GameObject*>(at);
}

ConsumeItem* linkOf(const engine::GameObject* view) {
    return view ? view->getComponent<ConsumeItem>() : nullptr;
}

// Gives the twin the view's amount unless both show one record.
void syncAmount(const engine::GameObject* view, engine::GameObject* twin) {
    const auto item = itemOfView(view);
    const auto other = itemOfView(twin);
    // Twins made by createDuplication share one record and leave here; only separate records with
    // different amounts go on to the label refresh.
    if (!item || !other || item == other || other->itemValue == item->itemValue) return;
    other->itemValue = item->itemValue;
    if (Inventory* inventory = inventoryOfView(twin)) inventory->stackableSettings();
}

}  // namespace

Inventory* mainInventory() {
    // The tagged panel wins even when it carries no Inventory and the result is therefore nullptr;
    // the scene's BackpackScreen is asked only when no such panel is found.
    if (engine::GameObject* panel = engine::GameObject::findWithTag("MainInventory"))
        return panel->getComponent<Inventory>();
    BackpackScreen* screen = engine::activeScenePart<BackpackScreen>();
    return screen ? screen->panelInUse() : nullptr;
}

engine::GameObject* panelOfSlot(const engine::GameObject* slot) {
    return up(slot, 2);
}

engine::GameObject* panelOfView(const engine::GameObject* view) {
    return up(view, 3);
}

Inventory* inventoryOfView(const engine::GameObject* view) {
    engine::GameObject* panel = panelOfView(view);
    return panel ? panel->getComponent<Inventory>() : nullptr;
}

std::shared_ptr<Item> itemOfView(const engine::GameObject* view) {
    auto* shown = view ? view->getComponent<ItemOnObject>() : nullptr;
    return shown ? shown->item : nullptr;
}

bool inHotbar(const engine::GameObject* view) {
    engine::GameObject* panel = panelOfView(view);
    return panel && panel->getComponent<Hotbar>();
}

bool inStorage(const engine::GameObject* view) {
    engine::GameObject* panel = panelOfView(view);
    if (!panel) return false;
    for (const StorageInventory* storage : engine::GameObject::findObjectsOfType<StorageInventory>(true))
        if (storage->inventory.get() == panel) return true;
    return false;
}

engine::GameObject* twinOf(const engine::GameObject* view) {
    ConsumeItem* consume = linkOf(view);
    engine::GameObject* twin = consume ? consume->duplication.get() : nullptr;
    return twin && !twin->isDestroying() ? twin : nullptr;
}

void link(engine::GameObject* a, engine::GameObject* b) {
    if (ConsumeItem* first = linkOf(a)) first->duplication = b;
    if (ConsumeItem* second = linkOf(b)) second->duplication = a;
}

void destroyView(engine::GameObject* view) {
    if (!view || view->isDestroying()) return;
    // The twin's link is cleared only if it still points back here, so a twin since paired with
    // another view keeps that pairing.
    if (engine::GameObject* twin = twinOf(view))
        if (ConsumeItem* other = linkOf(twin); other && other->duplication.get() == view)
            other->duplication.reset();
    view->transform().setParent(nullptr, false);
    engine::GameObject::destroy(view);
}

void destroyTwin(engine::GameObject* view) {
    if (engine::GameObject* twin = twinOf(view)) {
        destroyView(twin);
        // destroyView clears this link only when the twin pointed back at the view; a one-way link
        // is cleared here.
        if (ConsumeItem* consume = linkOf(view)) consume->duplication.reset();
    }
}

engine::GameObject* createDuplication(engine::GameObject* view, bool refreshLabels) {
    const auto item = itemOfView(view);
    Inventory* main = mainInventory();
    if (!item || !main) return nullptr;
    engine::GameObject* copy = main->addItemToInventory(item->itemID, item->itemValue);
    if (!copy) {
        engine::Log::warning("Hotbar: no free backpack slot for the twin of " + item->itemName);
        return nullptr;
    }
    // One stack, two views: what the backpack's view takes the shortcut shows, and back.
    copy->getComponent<ItemOnObject>()->item = item;
    if (refreshLabels)
        if (Inventory* holder = inventoryOfView(copy)) holder->stackableSettings();
    main->updateItemList();
    link(view, copy);
    return copy;
}

void settleTwins(engine::GameObject* view) {
    if (!view || view->isDestroying() || !itemOfView(view)) return;
    engine::GameObject* twin = twinOf(view);
    if (inHotbar(view)) {
        // For example, a shortcut showing 5 whose backpack twin has its own record of 8 sets that
        // twin to 5.
        if (twin && !inHotbar(twin)) {
            syncAmount(view, twin);
            return;
        }
        // A mutual link goes with the old twin before createDuplication writes the new one. With
        // no room in the backpack the view is left without a twin.
        if (twin) destroyView(twin);
        createDuplication(view, true);
        return;
    }
    if (!twin) return;
    if (inHotbar(twin)) {
        syncAmount(view, twin);
        return;
    }
    destroyTwin(view);
}

}  // namespace itemviews
