#pragma once
#include <memory>

class Item;
class ItemDataBaseList;
namespace engine {
class GameObject;
}

// What the items lying on the ground ask of the game scene: the item database they fill
// themselves from, the pick-up button shown while one is in reach, and the pick-up itself. The
// game scene's controller provides it as a part of its scene (Scene::part<GroundPickUp>()).
class GroundPickUp {
public:
    // The item database of the scene's game.
    virtual std::shared_ptr<ItemDataBaseList> groundItemDatabase() = 0;
    // Shows or hides the pick-up button; a scene without one is left alone.
    virtual void showPickUpButton(bool shown) = 0;
    // Marks the items that come next as found on the ground, so that a first find shows its help.
    virtual void expectGroundItems() = 0;
    // Grants `item` from the ground object `ground` to the backpack and takes `ground` away; what a
    // full backpack cannot take stays where it lies.
    virtual void pickUp(const std::shared_ptr<Item>& item, engine::GameObject& ground) = 0;

protected:
    ~GroundPickUp() = default;
};
