#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "persistence/PrefKeys.h"

// What a recipe of the crafting panel makes.
enum class RecipeKind {
    Tool,       // one owned tool at a time; crafting stores its owned key "Yes"
    Material,   // a stack of the result item, crafted in batches
    Structure,  // built once; crafting stores its key "Done"
    Outfit,     // made twice, first "Clothes1", then "Clothes"
    Boat,       // built once, at any mission
};

// One ingredient: an item name as the backpack counts it, and the amount per unit crafted.
struct RecipeIngredient {
    std::string_view itemName;
    int32_t amount = 0;
};

// A recipe of the crafting panel.
struct CraftRecipe {
    std::string_view name;  // the recipe's name on its button and card
    RecipeKind kind = RecipeKind::Tool;
    int minMission = 0;                         // the lowest mission at which it may be crafted; 0 means any
    std::vector<RecipeIngredient> ingredients;  // in the order they are taken
    int resultId = 0;                           // the item a material batch adds
    const StringKey* key = nullptr;             // owned or built key; none for the two-step outfit
};

// Returns every recipe in the order the missions unlock them; the crafting panel lists one row
// for each, in this order.
std::span<const CraftRecipe> craftRecipes();

// Returns the recipe named `name`, or nullptr when there is none.
const CraftRecipe* findRecipe(std::string_view name);
