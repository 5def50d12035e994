#pragma once
#include <cstdint>

#include "platform/core/ClassWide.h"

// The four tools (axe, pickaxe, knife, bow): which of them the player holds in this scene, and how
// often each was used, which the slot keeps and every start-up loads; a tool wears out after its
// number of uses.
struct ToolState {
    bool axeflag = false, pickaxeflag = false, knifflag = false, bowflag = false;

    // Tool uses, loaded from the slot at every start-up.
    static inline engine::ClassWide<int32_t> countaxe{0};
    static inline engine::ClassWide<int32_t> pickaxecount{0};
    static inline engine::ClassWide<int32_t> bowcountattack{0};
    static inline engine::ClassWide<int32_t> knifecountattack{0};
};
