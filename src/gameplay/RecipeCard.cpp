/*
 * Fills the crafting card's widgets from a recipe, the backpack's holdings and the number of units
 * to make. Every widget reference may be empty and is then passed over. The rows are reused from
 * one recipe to the next, so each show sets all of them and leaves nothing of the previous recipe
 * visible.
 */
#include "gameplay/RecipeCard.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Language.h"
#include "platform/ui/Sprite.h"

void RecipeCard::show(const CraftRecipe& recipe, const std::vector<int>& have, int units, int unlockedAt) {
    const std::string name(recipe.name);
    shown_ = name;
    units = std::max(units, 1);
    if (picture) picture->sprite = engine::Sprite::load("Recipes/" + name);
    if (title) engine::texts::show(*title, engine::tr("recipe." + name));
    if (note) {
        // The colour is set in both cases, as the note may still be red from a locked recipe.
        engine::texts::show(
            *note, unlockedAt > 0 ? engine::tr("craft.unlocksAt", {engine::textArg("mission", unlockedAt)})
                                  : engine::tr("recipe." + name + ".about"));
        note->color = unlockedAt > 0 ? kShort : kEnough;
    }
    if (recipe.ingredients.size() > lines.size())
        engine::Log::warning("RecipeCard: \"" + name + "\" has " + std::to_string(recipe.ingredients.size()) +
                             " ingredients and the card " + std::to_string(lines.size()) + " lines");
    // Runs over the card's rows and not the ingredients, so surplus rows get hidden; ingredients
    // beyond the last row are left off, with the warning above.
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        const bool used = i < recipe.ingredients.size();
        if (line.row) line.row->setActive(used);
        if (!used) continue;
        const RecipeIngredient& ingredient = recipe.ingredients[i];
        const std::string item(ingredient.itemName);
        // A holdings list shorter than the recipe counts as 0 for the rest.
        const int held = i < have.size() ? have[i] : 0;
        // Widened before multiplying so that a large unit count can't overflow. With amount 4,
        // units 3 and 10 held, the line reads "/ 12" in kShort; with 12 held it turns kEnough.
        const int64_t needed = static_cast<int64_t>(ingredient.amount) * units;
        if (line.picture) line.picture->sprite = engine::Sprite::load("Icons/" + item);
        if (line.name) engine::texts::show(*line.name, engine::tr("item." + item));
        if (line.have) line.have->text = std::to_string(held);
        if (line.need) {
            line.need->text = "/ " + std::to_string(needed);
            line.need->color = held < needed ? kShort : kEnough;
        }
    }
}

void RecipeCard::clear() {
    shown_.clear();
    if (picture) picture->sprite = nullptr;
    if (title) engine::texts::show(*title, "");
    if (note) engine::texts::show(*note, "");
    for (Line& line : lines)
        if (line.row) line.row->setActive(false);
}
