#pragma once
#include "stations/ProcessingStation.h"

// The campfire: 10 wood and 1 meat cook into one item 48 ("CookedMeat"), with the fire (child 1)
// burning meanwhile. Progress is stored under "MeatTimer" + slot.
class FireCampHandler : public ProcessingStation {
public:
    static constexpr engine::TypeName<FireCampHandler> kTypeName{"FireCampHandler"};

    FireCampHandler();

    // Shared by every campfire: no cooking under way; the cook button may show.
    static inline bool flag = true;
    static inline bool Buttonflag = true;
    static inline bool tempflag = false;  // not used
    // Back to idle with the button free to show.
    static void resetClassState() {
        flag = Buttonflag = true;
        tempflag = false;
    }

protected:
    bool& idleFlag() override { return flag; }
    bool& buttonFlag() override { return Buttonflag; }
};
