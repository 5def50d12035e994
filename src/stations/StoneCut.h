#pragma once
#include "platform/core/Component.h"

// A rock that the pickaxe breaks in three hits. The first two give nothing; the third and every
// hit after it give 2 stone. The third wears the pickaxe and counts the rock for the missions; the
// rock is gone 0.8 s later.
class StoneCut : public engine::Behaviour {
public:
    static constexpr engine::TypeName<StoneCut> kTypeName{"StoneCut"};

    // Registers increaseCounter and the delayed steps as operations reachable by name.
    StoneCut();

    // Hits received so far.
    int hitcount = 0;

    // One pickaxe hit: costs 0.1 stamina when there is any (the hit counts either way); from the
    // third on it gives 2 stone, and the third wears the pickaxe, counts the rock and removes it.
    void increaseCounter();
    // After the break: the rock tasks of missions 6 and 10; a rock named "Hint" hides its minimap
    // marker.
    void Wood();

    static constexpr int kHits = 3;

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<StoneCut>& classOperations();
};
