#pragma once
#include "platform/core/Component.h"

// A coconut palm that the axe cuts down in three hits, 2 wood and 4 coconuts a hit. The third hit
// wears the axe and counts the palm as a felled tree; the palm then drops and is gone 6 s later.
class CoconutCut : public engine::Behaviour {
public:
    static constexpr engine::TypeName<CoconutCut> kTypeName{"CoconutCut"};

    // Registers increaseCounter and the delayed steps as operations reachable by name.
    CoconutCut();

    // Hits received so far.
    int hitcount = 0;

    // One axe hit: costs 0.1 stamina when there is any (the hit counts either way); the first
    // three give 2 wood and 4 coconuts, the third wears the axe, counts the palm and starts the
    // drop. Later hits give nothing.
    void increaseCounter();
    // The drop: convex collider, dynamic body without a push, removal 6 s later, then the tree
    // tasks of missions 5 and 8.
    void Effect();
    // Hides the wood pop-up (the end of its animation).
    void Wood();
    // Hides the coconut pop-up (the end of its animation).
    void Coconut();

    static constexpr int kHits = 3;

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<CoconutCut>& classOperations();
};
