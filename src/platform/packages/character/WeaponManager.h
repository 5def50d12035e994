#pragma once
#include <string_view>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

class Collider;
class TouchButton;
class Weapon;

// The player's weapons: numbered slots, each holding a weapon or nothing (bare hands), and the
// slot in hand. Slot 0 is always bare hands unless a weapon is put there. The weapons are objects
// below the manager; only the one in hand is active.
class WeaponManager : public Behaviour {
public:
    static constexpr TypeName<WeaponManager> kTypeName{"WeaponManager"};

    static constexpr float kBareHandRange = 1.5f;
    static constexpr float kBareHandCooldown = 0.4f;
    // Seconds of rounding forgiven when a cooldown is measured in frames.
    static constexpr double kCooldownSlack = 1e-4;
    // The radius of the swept sphere that catches what a swing's ray just misses.
    static constexpr float kAimRadius = 0.25f;

    // Game time between putting one weapon away and taking the next.
    float switchSeconds = 0.3f;
    // Where hits aim from, along its forward axis (the camera); the manager's object when none.
    Ref<GameObject> aim;
    // A press of this control fires.
    Ref<TouchButton> fireButton;

    // Puts `weapon` in slot `slot` (nullptr empties it); a negative slot is logged and ignored.
    void setSlot(int slot, Weapon* weapon);
    // The weapon in a slot, nullptr for an empty or unknown slot.
    Weapon* weaponInSlot(int slot) const;
    int slotCount() const { return static_cast<int>(slots_.size()); }
    // Every weapon below the manager's object, inactive ones included, in hierarchy order.
    std::vector<Weapon*> weapons() const;
    // The first of weapons() with that object name, nullptr if none.
    Weapon* findWeapon(std::string_view name) const;

    // Starts switching to `slot`: the weapon in hand goes away at once, the switch hooks run with
    // the slot, and the slot's weapon is taken out switchSeconds later. Returns false, changing
    // nothing, for a slot that does not exist (other than 0; logged) or whose weapon is not owned.
    bool switchToSlot(int slot);
    // The slot in hand or being switched to.
    int currentSlot() const { return current_; }
    // The weapon in hand: nullptr for bare hands and while a switch is under way.
    Weapon* currentWeapon() const;
    bool isSwitching() const { return switching_; }

    // Run at the start of every switch with the target slot (the fire button's icon follows it).
    CallbackList<WeaponManager&, int> onSwitch;

    // Swings the weapon in hand: delivers a hit (WeaponHit::deliver) to the nearest solid collider
    // in front of `aim` within the weapon's range (a ray, then a thin swept sphere for small
    // targets), skipping the player's own colliders; the range counts from the player's eyes when
    // `aim` is a third-person camera behind them. Returns the collider hit, nullptr if none;
    // nothing happens while switching or while the weapon's cool-down since the last swing runs.
    Collider* fire();
    // True while the weapon in hand may not swing again yet.
    bool coolingDown() const;
    // How many swings fire() has made, hits and misses alike (an animation plays one per swing).
    int swingCount() const { return swings_; }
    // The weapon in hand at the last swing, nullptr for bare hands or before the first swing.
    Weapon* lastSwingWeapon() const;

    void start() override;
    void update() override;

private:
    Routine takeOutLater(int slot);
    void takeOut(int slot);

    std::vector<Ref<Weapon>> slots_;
    int current_ = 0;
    bool switching_ = false;
    double lastSwing_ = -1e9;
    int swings_ = 0;
    Ref<Weapon> lastSwingWeapon_;
    RoutineId pending_;
};

}  // namespace engine
