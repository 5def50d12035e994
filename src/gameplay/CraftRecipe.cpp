/*
 * Holds the crafting recipes in one fixed table that both functions read. craftRecipes exposes it
 * whole and findRecipe returns a pointer into it.
 */
#include "gameplay/CraftRecipe.h"

namespace {

// The table is built on the first call and never changes, so spans and pointers into it stay valid
// while the program runs. Each row gives name, kind, lowest mission, ingredients, result id and
// key: Rope needs mission 9 and 3 Fiber, yields item 42 and has no key. Rows are not sorted by
// mission number, as Boat with 0 follows Clothes with 22, so a search must not stop early on it.
const std::vector<CraftRecipe>& table() {
    using K = RecipeKind;
    // In the order the missions unlock them.
    static const std::vector<CraftRecipe> recipes{
        {"Axe", K::Tool, 5, {{"Wood", 5}, {"Stone", 3}, {"Fiber", 2}}, 0, &keys::axeHave},
        {"PickAxe", K::Tool, 6, {{"Wood", 3}, {"Stone", 5}, {"Fiber", 2}}, 0, &keys::pickAxeHave},
        {"Rope", K::Material, 9, {{"Fiber", 3}}, 42, nullptr},
        {"StorageBox", K::Structure, 11, {{"Wood", 10}, {"Rope", 5}, {"Fiber", 5}}, 0, &keys::storagebox},
        {"Campfire",
         K::Structure,
         12,
         {{"Wood", 10}, {"Rope", 3}, {"Metal", 5}, {"Stone", 10}},
         0,
         &keys::campfire},
        {"Knife", K::Tool, 13, {{"Wood", 2}, {"Metal", 2}, {"Fiber", 2}}, 0, &keys::knifeHave},
        {"Shelter",
         K::Structure,
         14,
         {{"Wood", 10}, {"Rope", 10}, {"Fiber", 10}, {"Rawhide", 4}},
         0,
         &keys::shelter},
        {"Bow", K::Tool, 17, {{"Wood", 10}, {"Rope", 5}, {"Metal", 5}}, 0, &keys::bowHave},
        {"TanningRack", K::Structure, 18, {{"Wood", 3}, {"Stone", 5}, {"Fiber", 2}}, 0, &keys::tanningrack},
        {"ThickClothes", K::Material, 21, {{"Leather", 3}, {"Fiber", 2}}, 44, nullptr},
        {"Clothes", K::Outfit, 22, {{"Leather", 10}, {"Fiber", 20}, {"Thickclothes", 20}}, 0, nullptr},
        {"Boat",
         K::Boat,
         0,
         {{"WoodBoard", 200}, {"Rope", 100}, {"Thickclothes", 30}, {"Screw", 100}},
         0,
         &keys::boat},
        {"WoodBoard", K::Material, 25, {{"Wood", 5}}, 47, nullptr},
    };
    return recipes;
}

}  // namespace

std::span<const CraftRecipe> craftRecipes() {
    return table();
}

// Names match exactly, including case, so "Pickaxe" does not find "PickAxe".
const CraftRecipe* findRecipe(std::string_view name) {
    for (const CraftRecipe& recipe : table())
        if (recipe.name == name) return &recipe;
    return nullptr;
}
