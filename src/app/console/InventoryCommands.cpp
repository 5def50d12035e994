/*
 * Backs the `inv` command, which picks an inventory and prints the lines describeInventory makes
 * of it. Without an argument mainInventory searches in three steps, from the active panel to
 * inactive ones; with one, the target must hold the Inventory itself.
 */
#include "app/console/ConsoleCommand.h"
#include "app/console/Targets.h"
#include "gameplay/PlayerParts.h"
#include "items/Inventory.h"
#include "items/InventoryReadout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

// The main inventory: the active panel tagged "MainInventory", else the player's of the running scene (which
// stays reachable while the in-game canvas is hidden), else an inactive panel with the tag.
Inventory* mainInventory() {
    // A tagged panel without an Inventory does not end the search; the next step is tried.
    if (auto* panel = engine::GameObject::findWithTag("MainInventory"))
        if (auto* inventory = panel->getComponent<Inventory>()) return inventory;
    if (PlayerParts* player = engine::activeScenePart<PlayerParts>())
        if (Inventory* inventory = player->_inventory.get()) return inventory;
    Inventory* found = nullptr;
    engine::GameObject::forEachRoot([&](engine::GameObject& root) {
        // The walk takes in inactive objects. Both callbacks return false once `found` is set,
        // which stops the inner walk and then the one over the roots.
        root.visit(true, [&](engine::GameObject& g) {
            if (g.compareTag("MainInventory")) found = g.getComponent<Inventory>();
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

bool invCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() > 1) return false;
    Inventory* inventory = nullptr;
    if (args.empty()) {
        // May be null, as in a scene without a player or a tagged panel.
        inventory = mainInventory();
        if (!inventory) return ctx.fail("no main inventory in this scene");
    } else {
        TargetLookup t = resolveTarget(args[0].text);
        if (!t.object) return ctx.fail(t.error);
        inventory = t.object->getComponent<Inventory>();
        if (!inventory) return ctx.fail("'" + t.object->name() + "' is not an inventory panel");
    }
    for (const std::string& line : describeInventory(*inventory)) ctx.out << line << '\n';
    return true;
}

}  // namespace

void addInventoryCommands(ConsoleCommandTable& table) {
    table["inv"] = {
        "inv [PANEL]", invCommand,
        "Prints the main inventory (or PANEL): I \"NAME\" xN per occupied slot, then items=K slots=M.",
        "inv $StorageInventory.inventory"};
}
