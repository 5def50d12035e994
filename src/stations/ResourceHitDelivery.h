#pragma once

#include <string_view>

namespace engine {
class GameObject;
struct WeaponHit;
}  // namespace engine

// The game's part of the character package's weapon hits: an axe on a collider tagged "Wood" hits
// the tree there, an axe on "Coconut" the palm, a pickaxe on "Stone" the rock. Any other pairing
// of tag and weapon reaches no node.
class ResourceHitDelivery {
public:
    // Adds the delivery to the package's hit handlers; a second call changes nothing.
    static void install();
    // Takes the delivery out of the hit handlers again; without install() it changes nothing.
    static void uninstall();
    // True while the delivery is among the hit handlers.
    static bool installed();

    // The weapon whose hits reach a node on `object`, by its tag: "Axe" for "Wood" and "Coconut",
    // "PickAxe" for "Stone"; "" for any other tag.
    static std::string_view weaponFor(const engine::GameObject& object);
    // Hands `hit` to the node on the hit object when its tag and the weapon's name pair up.
    // Returns whether a node took it; every other hit is left alone.
    static bool deliver(const engine::WeaponHit& hit);
};
