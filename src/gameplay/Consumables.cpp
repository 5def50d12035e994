#include "gameplay/Consumables.h"

#include <array>
#include <string_view>

#include "platform/packages/character/Vitals.h"

namespace {

struct Consumable {
    std::string_view name;
    float hunger;  // how far the hunger level drops; 0 leaves it alone
    float thirst;  // how far the thirst level drops; 0 leaves it alone
    float health;  // how much health comes back; 0 leaves it alone
    ConsumeSound sound;
};

constexpr std::array kConsumables{
    Consumable{"Apple", 5, 0, 5, ConsumeSound::Eating},
    Consumable{"Coconut", 0, 5, 0, ConsumeSound::Drinking},
    Consumable{"CookedMeat", 50, 20, 50, ConsumeSound::Eating},
};

// Lowers a level by `drop` while it stands above 2, else empties it; returns whether it stood above 2.
template <class Set>
bool lowerLevel(float level, float drop, Set set) {
    const bool needed = level - 2 > 0;
    set(needed ? level - drop : 0.0f);
    return needed;
}

}  // namespace

ConsumeResult applyConsumable(const std::string& itemName, engine::Vitals& vitals) {
    ConsumeResult result;
    const Consumable* food = nullptr;
    for (const Consumable& entry : kConsumables)
        if (entry.name == itemName) food = &entry;
    if (!food || vitals.isDead()) return result;
    result.consumable = true;

    const float hunger = vitals.hungerLevel();
    const float thirst = vitals.thirstLevel();
    const float health = vitals.health();
    bool needed = false;
    if (food->hunger > 0)
        needed |= lowerLevel(hunger, food->hunger, [&](float v) { vitals.setHungerLevel(v); });
    if (food->thirst > 0)
        needed |= lowerLevel(thirst, food->thirst, [&](float v) { vitals.setThirstLevel(v); });
    if (food->health > 0 && health < engine::Vitals::kMax) {
        vitals.heal(food->health);
        needed = true;
    }
    result.usedUp = needed;
    if (needed) {
        result.sound = food->sound;
        vitals.publishReadouts();
    }
    return result;
}
