#pragma once
#include "platform/core/Component.h"

// A tree that the axe fells in five hits, 2 wood a hit. The fifth hit wears the axe and counts the
// tree for the missions; the tree then falls over and is gone 6 s later.
class TreeCut : public engine::Behaviour {
public:
    static constexpr engine::TypeName<TreeCut> kTypeName{"TreeCut"};

    // Registers increaseCounter and the delayed steps as operations reachable by name.
    TreeCut();

    // Hits received so far; a tree that falls keeps counting.
    int hitcount = 0;

    // One axe hit. Ignored without stamina; otherwise costs 0.1 stamina and, up to the fifth hit,
    // gives 2 wood. The fifth wears the axe, counts the tree and starts the fall; later hits only
    // run the fall again.
    void increaseCounter();
    // The fall: convex collider, dynamic body pushed by (0, 0, -200), removal 6 s later, then the
    // tree tasks of missions 5 and 8.
    void Effect();

    static constexpr int kHits = 5;

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<TreeCut>& classOperations();
};
