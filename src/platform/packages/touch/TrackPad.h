#pragma once
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/packages/touch/TouchControl.h"

namespace engine {

// An on-screen area that reads finger movement (looking around).
class TrackPad : public TouchControl, public IDragHandler {
public:
    static constexpr TypeName<TrackPad> kTypeName{"TrackPad"};

    // Movement in screen pixels during the current frame.
    Vector2 delta() const;
    // Adds movement to the current frame's delta.
    void addDelta(Vector2 d);

    void onDrag(PointerEventData& data) override;

private:
    Vector2 delta_;
    uint64_t deltaFrame_ = UINT64_MAX;
};

}  // namespace engine
