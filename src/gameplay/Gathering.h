#pragma once

namespace engine {
class GameObject;
class Vitals;
}  // namespace engine

// What gathering wood, stone and coconuts asks of the game scene: the items for the backpack, the
// HUD's pop-up of what was gathered, the wear of the tool used, the weapons back at rest and the
// player's vitals. The game scene's controller provides it as a part of its scene, so the trees,
// stones and palms ask their scene for it (gatheringOf) instead of for the controller.
class Gathering {
public:
    enum class Find { Wood, Stone, Coconut };
    enum class Tool { Axe, PickAxe };

    // Grants `amount` of item `id` to the backpack; returns the units a full backpack lost.
    virtual int grant(int id, int amount) = 0;
    // Shows or hides the HUD's pop-up of `find`; a pop-up the scene lacks is left alone.
    virtual void showFind(Find find, bool shown) = 0;
    // Lowers the gauge of `tool` by `step`; a gauge the scene lacks is left alone.
    virtual void wearTool(Tool tool, float step) = 0;
    // Puts the weapons back at rest once a node is used up.
    virtual void restWeapons() = 0;
    // The player's vitals; nullptr when the scene has none.
    virtual engine::Vitals* vitals() = 0;

protected:
    ~Gathering() = default;
};

// The gathering of the scene `object` is in; nullptr, logged as `who`'s, when it has none.
Gathering* gatheringOf(const engine::GameObject& object, const char* who);
