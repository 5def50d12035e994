#pragma once
#include "platform/core/Component.h"

// An inner frame of a slot: 0.05 s after it is enabled it takes its parent's size less 10 in both
// directions, at scale 1.
class _SetSlotSize : public engine::Behaviour {
public:
    static constexpr engine::TypeName<_SetSlotSize> kTypeName{"_SetSlotSize"};

    _SetSlotSize();

    void onEnable() override;
    void SetSize();

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<_SetSlotSize>& classOperations();
};
