#pragma once
#include <string>
#include <vector>

#include "gameplay/CraftRecipe.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The crafting panel's card of the selected recipe: its product (picture, name and a line about
// it) and one line per ingredient with the ingredient's picture and name, what the backpack holds
// and what the recipe needs, the need in red while the backpack holds too little. The interface
// builds the widgets and hands them over; the card only fills them.
class RecipeCard : public engine::Component {
public:
    static constexpr engine::TypeName<RecipeCard> kTypeName{"RecipeCard"};

    // The need's colour while the backpack holds too little, and otherwise.
    static constexpr engine::Color kShort{1.0f, 0.6f, 0.54f, 1};
    static constexpr engine::Color kEnough{0.949f, 0.902f, 0.788f, 1};

    // One ingredient's line; hidden when the recipe has fewer ingredients.
    struct Line {
        engine::Ref<engine::GameObject> row;
        engine::Ref<engine::Image> picture;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Text> have;
        engine::Ref<engine::Text> need;
    };

    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> note;
    std::vector<Line> lines;

    // Shows `recipe` for a backpack holding have[i] units of its i-th ingredient, the needs made
    // for `units` units (at least one). `unlockedAt` is the mission that unlocks a locked recipe,
    // 0 for one the player may craft now; the line under the name then says so in place of what
    // the recipe is for.
    void show(const CraftRecipe& recipe, const std::vector<int>& have, int units, int unlockedAt);
    // Shows no recipe: no picture, no texts, no lines.
    void clear();
    // The recipe shown last, "" before the first and after clear().
    const std::string& shownRecipe() const { return shown_; }

private:
    std::string shown_;
};
