#pragma once
#include "platform/core/ClassWide.h"
#include "stations/ProcessingStation.h"

// The tanning rack: 1 rawhide tans into one leather (item 39). Progress is stored under
// "LeatherTimer" + slot. During mission 20 each finished leather counts towards the task in
// "AllCounter" + slot; the tenth completes it.
class TanningRackHandler : public ProcessingStation {
public:
    static constexpr engine::TypeName<TanningRackHandler> kTypeName{"TanningRackHandler"};

    TanningRackHandler();

    // Shared by every tanning rack, apart from the campfire's: no tanning under way; the tan
    // button may show.
    static inline engine::ClassWide<bool> flag{true};
    static inline engine::ClassWide<bool> Buttonflag{true};

    static constexpr int kCountedMission = 20;
    static constexpr int kLeatherForTask = 10;

protected:
    bool& idleFlag() override { return flag; }
    bool& buttonFlag() override { return Buttonflag; }
    // At mission 20: one more leather in "AllCounter" + slot; the tenth completes the task and
    // stores 0. Other missions leave the counter alone.
    void onProductReady() override;
};
