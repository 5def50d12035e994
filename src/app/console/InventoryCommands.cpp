#include "app/console/ConsoleCommand.h"
#include "app/console/Targets.h"
#include "items/Inventory.h"
#include "items/InventoryReadout.h"
#include "platform/core/GameObject.h"

namespace {

bool invCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() > 1) return false;
    engine::GameObject* panel = nullptr;
    if (args.empty()) {
        panel = engine::GameObject::findWithTag("MainInventory");
        if (!panel) return ctx.fail("no main inventory in this scene");
    } else {
        TargetLookup t = resolveTarget(args[0].text);
        if (!t.object) return ctx.fail(t.error);
        panel = t.object;
    }
    auto* inventory = panel->getComponent<Inventory>();
    if (!inventory) return ctx.fail("'" + panel->name() + "' is not an inventory panel");
    for (const std::string& line : describeInventory(*inventory)) ctx.out << line << '\n';
    return true;
}

}  // namespace

void addInventoryCommands(ConsoleCommandTable& table) {
    table["inv"] = {"inv [PANEL]", invCommand};
}
