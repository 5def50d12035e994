/*
 * Sizes the frame through a delayed call made by name, which is why the constructor binds the
 * operation table before onEnable can ask for "SetSize".
 */
#include "interaction/SetSlotSize.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

const engine::ClassOperations<_SetSlotSize>& _SetSlotSize::classOperations() {
    using Ops = engine::ClassOperations<_SetSlotSize>;
    static const Ops ops{
        Ops::op("SetSize", &_SetSlotSize::SetSize),
    };
    return ops;
}

_SetSlotSize::_SetSlotSize() {
    bindOperations(classOperations());
}

void _SetSlotSize::onEnable() {
    invoke("SetSize", 0.05f);
}

void _SetSlotSize::SetSize() {
    engine::GameObject* parent = gameObject()->parentObject();
    if (!parent) return;
    const engine::Vector2 size = engine::RectTransform::of(*parent).size();
    auto& own = engine::RectTransform::of(*gameObject());
    // A parent of 60 by 60 gives a frame of 50 by 50.
    own.setSizeDelta({size.x - 10, size.y - 10});
    own.setLocalScale(engine::Vector3::one());
}
