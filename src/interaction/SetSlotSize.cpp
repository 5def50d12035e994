#include "interaction/SetSlotSize.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

_SetSlotSize::_SetSlotSize() {
    registerOperation("SetSize", [this](const engine::OpArg&) { SetSize(); });
}

void _SetSlotSize::onEnable() {
    invoke("SetSize", 0.05f);
}

void _SetSlotSize::SetSize() {
    engine::GameObject* parent = gameObject()->parentObject();
    if (!parent) return;
    const engine::Vector2 size = engine::RectTransform::of(*parent).size();
    auto& own = engine::RectTransform::of(*gameObject());
    own.setSizeDelta({size.x - 10, size.y - 10});
    own.setLocalScale(engine::Vector3::one());
}
