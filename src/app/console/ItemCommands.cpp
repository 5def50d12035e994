/*
 * Looks up one item in the item database by its id and prints the template's fields on one line.
 * It reads the database resource and not an inventory, so the player need not own the item.
 */
#include "app/console/ConsoleCommand.h"
#include "app/console/ConsoleFormat.h"
#include "items/ItemDataBaseList.h"
#include "platform/data/Resources.h"

namespace {

bool itemCommand(ConsoleContext& ctx, const std::vector<ConsoleWord>& args) {
    if (args.size() != 1) return false;
    // The whole word must be an int, so an item name or "45x" fails before the database is loaded.
    auto id = parseIntWord(args[0].text);
    if (!id) return ctx.fail("item needs a numeric id");
    auto database = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    if (!database) return ctx.fail("the item database is missing");
    auto item = database->getItemByID(*id);
    if (!item) return ctx.fail("no item " + std::to_string(*id));
    ctx.out << "item " << item->itemID << ' ' << quoteText(item->itemName)
            << " type=" << static_cast<int>(item->itemType) << " maxStack=" << item->maxStack
            << " rarity=" << item->rarity << '\n';
    return true;
}

}  // namespace

void addItemCommands(ConsoleCommandTable& table) {
    table["item"] = {"item ID", itemCommand,
                     "Prints the item database's template: item ID \"NAME\" type=T maxStack=M rarity=R.",
                     "item 45"};
}
