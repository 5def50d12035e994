#pragma once
#include "platform/core/Math.h"

namespace engine {

class GameObject;

// Where a pointer aimed at the centre of a UI object's rectangle lands, and whether the object
// would get it there: what a finger or a mouse can press, and what covers it when it cannot.
struct PointerReach {
    enum class Outcome {
        Reached,    // the topmost raycast target there is the object, a child of it, or passes the
                    // press to the same handler the object does
        NotShown,   // inactive, or drawn fully transparent
        OffScreen,  // the centre lies outside the screen (or behind the canvas's camera)
        Covered,    // something else takes the pointer there (`cover`), or nothing does (nullptr)
    };
    Outcome outcome = Outcome::NotShown;
    Vector2 point;                // the centre, in screen pixels with y up
    bool behindCamera = false;    // OffScreen because the canvas's camera faces away from it
    GameObject* cover = nullptr;  // the topmost raycast target at `point` when Covered
};

// Where a pointer at the centre of `target` lands (lay the canvases out first); changes nothing.
PointerReach reachAtCentre(GameObject& target);

// True when `object` is `ancestor` or lies below it.
bool isAtOrBelow(const GameObject* object, const GameObject* ancestor);

}  // namespace engine
