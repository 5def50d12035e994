#pragma once
#include <memory>
#include <vector>

#include "items/BlueprintDatabase.h"
#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Inventory;

// The craft grid's logic, on the craft panel (an inventory panel, see panel_layout).
class CraftGrid : public engine::Behaviour {
public:
    static constexpr engine::TypeName<CraftGrid> kTypeName{"CraftSystem"};

    CraftGrid();

    std::shared_ptr<BlueprintDatabase> blueprintDatabase;
    std::vector<std::shared_ptr<Item>> itemInCraftSystem;
    std::vector<engine::Ref<engine::GameObject>> itemInCraftSystemGameObject;
    std::vector<std::shared_ptr<Item>> possibleItems;
    std::vector<bool> possibletoCreate;

    // Re-reads the grid's items and views in slot order and lists the results the blueprints allow;
    // leaves the slots alone.
    void ListWithItem();
    // Takes the ingredients of every blueprint whose result is the record `item` out of the grid:
    // for each ingredient the first record with enough units loses them (its view goes when that
    // empties it); an ingredient no record has enough of is skipped. The results are listed anew.
    void deleteItems(const std::shared_ptr<Item>& item);
    // Moves every item of the grid into new stacks of the player's main inventory and destroys its
    // view; what the full inventory cannot take stays in the grid (logged).
    void backToInventory();
    // The items lying in the grid's slots now, in slot order, read from the slots (the lists are
    // left as they are); views on their way out are not counted.
    std::vector<std::shared_ptr<Item>> itemsInGrid() const;
    // The player's backpack (the main inventory), nullptr when there is no player.
    static Inventory* playerBackpack();

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<CraftGrid>& classOperations();
};
