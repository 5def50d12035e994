#pragma once
#include "platform/core/ClassWide.h"
#include "stations/ProcessingStation.h"

// The campfire: 10 wood and 1 meat cook into one item 48 ("CookedMeat"), with the fire (child 1)
// burning meanwhile. Progress is stored under "MeatTimer" + slot.
class FireCampHandler : public ProcessingStation {
public:
    static constexpr engine::TypeName<FireCampHandler> kTypeName{"FireCampHandler"};

    FireCampHandler();

    // Shared by every campfire: no cooking under way; the cook button may show.
    static inline engine::ClassWide<bool> flag{true};
    static inline engine::ClassWide<bool> Buttonflag{true};

protected:
    bool& idleFlag() override { return flag; }
    bool& buttonFlag() override { return Buttonflag; }
};
