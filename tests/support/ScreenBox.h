#pragma once
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace support {

// A rectangle on the screen, in pixels from the bottom-left.
struct ScreenBox {
    engine::Vector2 min, max;
    bool overlaps(const ScreenBox& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    engine::Vector2 centre() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
};

// Where a UI object's rectangle lies on the screen after the last layout pass.
inline ScreenBox boxOf(engine::GameObject& object) {
    const auto corners = engine::RectTransform::of(object).worldCorners();
    ScreenBox box{{corners[0].x, corners[0].y}, {corners[0].x, corners[0].y}};
    for (const auto& c : corners) {
        box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
        box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
    }
    return box;
}

// Whether `object` is `ancestor` or lies below it.
inline bool isAtOrBelow(engine::GameObject* object, const engine::GameObject* ancestor) {
    for (; object;
         object = object->transform().parent() ? object->transform().parent()->gameObject() : nullptr)
        if (object == ancestor) return true;
    return false;
}

}  // namespace support
