#pragma once

namespace engine {
struct WeaponHit;
}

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

    // Hands `hit` to the node on the hit object when its tag and the weapon's name pair up.
    // Returns whether a node took it; every other hit is left alone.
    static bool deliver(const engine::WeaponHit& hit);
};
