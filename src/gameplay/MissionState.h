#pragma once
#include <cstdint>

#include "platform/core/ClassWide.h"

// What the running mission has counted towards its goals: the fruit picked up for the hand-ins,
// the trees felled and rocks broken since the scene started, whether a hand-in or a task already
// ran in this scene, and the crafted units a crafting task counts.
struct MissionState {
    bool mission2flag = true;
    bool handInDone = false;  // an apple or coconut hand-in ran in this scene
    // Set once a task is done in this scene: the slot then names the next mission already, whose
    // goals wait for its own scene.
    bool taskDoneInScene = false;
    int32_t tempcount = 0;  // the units counted by the rope and thick-clothes tasks

    static inline engine::ClassWide<int32_t> AppleCount{0};
    static inline engine::ClassWide<int32_t> coconucount{0};
    // Trees felled and rocks broken since the scene started.
    static inline engine::ClassWide<int32_t> MissionCountTree{0};
    static inline engine::ClassWide<int32_t> MissionCountStone{0};
};
